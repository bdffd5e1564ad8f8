// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/bmp_header.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Reads the headers at the start of a BMP file and works out how long the file must be.
// ParseBmpHeader checks the length before each group of reads, since the small readers do not
// check bounds, then decodes the fields into a TBmpHeader and rejects contradictory ones with a
// TBmpError. PromisedFileSize takes that header and relies on the limits already enforced on it.
constexpr std::uint32_t CoreHeaderSize = 12;
// Core, info, its two extensions, OS/2 2.x, V4 and V5.
constexpr std::array<std::uint32_t, 7> KnownInfoHeaderSizes{
    CoreHeaderSize, 40, 52, 56, 64, 108, BmpLargestInfoHeaderSize};

// Values of the compression field. Any other value still parses, but PromisedFileSize then returns
// nothing.
constexpr int Uncompressed = 0;
constexpr int Rle8 = 1;
constexpr int Rle4 = 2;
constexpr int BitFields = 3;

std::uint32_t ReadU16(std::span<const unsigned char> bytes, std::size_t at) {
  // Little-endian, low byte first: the bytes 36 02 (hex) give 0x0236, which is 566.
  return bytes[at] | bytes[at + 1] << 8;
}

std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t at) {
  return ReadU16(bytes, at) | ReadU16(bytes, at + 2) << 16;
}

std::int32_t ReadS32(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::int32_t>(ReadU32(bytes, at));
}

void RequireLength(std::span<const unsigned char> head, std::size_t length) {
  if (head.size() < length) {
    throw TBmpError("the bitmap header is cut short (the file holds " +
                    std::to_string(head.size()) + " bytes)");
  }
}

bool IsKnownInfoHeaderSize(std::uint32_t size) {
  return std::ranges::find(KnownInfoHeaderSizes, size) != KnownInfoHeaderSizes.end();
}

TBmpHeader ParseInfoHeader(std::span<const unsigned char> info, std::uint32_t infoSize) {
  TBmpHeader header;
  // The core header has 16-bit sides and no compression field, so Compression stays 0, which
  // counts as uncompressed.
  if (infoSize == CoreHeaderSize) {
    header.Width = ReadU16(info, 4);
    header.Height = ReadU16(info, 6);
    header.BitCount = static_cast<int>(ReadU16(info, 10));
  } else {
    header.Width = ReadS32(info, 4);
    // Widened to 64 bits before the sign is turned, because the lowest 32-bit value has no
    // positive counterpart in 32 bits. A stored -480 becomes 480 rows.
    const std::int64_t storedHeight = ReadS32(info, 8);
    header.Height = storedHeight < 0 ? -storedHeight : storedHeight;
    header.BitCount = static_cast<int>(ReadU16(info, 14));
    header.Compression = static_cast<int>(ReadU32(info, 16));
    header.ImageSize = ReadU32(info, 20);
  }
  return header;
}

void CheckDimensions(const TBmpHeader& header) {
  if (header.Width <= 0 || header.Height == 0) {
    throw TBmpError("the bitmap header is damaged (it gives a size of " +
                    std::to_string(header.Width) + " x " + std::to_string(header.Height) +
                    " pixels)");
  }
  // The limit also keeps the products in PromisedFileSize far inside 64 bits, even with the
  // largest 16-bit BitCount.
  if (header.Width > BmpMaxSide || header.Height > BmpMaxSide) {
    throw TBmpError("the bitmap header claims an impossible size of " +
                    std::to_string(header.Width) + " x " + std::to_string(header.Height) +
                    " pixels (at most " + std::to_string(BmpMaxSide) + " per side)");
  }
}

}  // namespace

TBmpHeader ParseBmpHeader(std::span<const unsigned char> head) {
  // The four extra bytes hold the info header's own size, which decides how much more must be
  // there.
  RequireLength(head, BmpFileHeaderSize + 4);
  if (head[0] != 'B' || head[1] != 'M') {
    throw TBmpError("the file is not a BMP bitmap (it does not start with \"BM\")");
  }
  const std::uint32_t infoSize = ReadU32(head, BmpFileHeaderSize);
  if (!IsKnownInfoHeaderSize(infoSize)) {
    throw TBmpError("the bitmap header is damaged (unknown header size " +
                    std::to_string(infoSize) + ")");
  }
  const std::size_t headersEnd = BmpFileHeaderSize + infoSize;
  RequireLength(head, headersEnd);

  TBmpHeader header = ParseInfoHeader(head.subspan(BmpFileHeaderSize), infoSize);
  header.PixelOffset = ReadU32(head, 10);
  // With a 40-byte info header the headers end at 14 + 40 = 54, so an offset of 54 passes and 53
  // is refused.
  if (header.PixelOffset < static_cast<std::int64_t>(headersEnd)) {
    throw TBmpError("the bitmap header is damaged (its pixel data would start inside the header)");
  }
  CheckDimensions(header);
  // Without it a run-length file that ends early could not be told from a complete one.
  if ((header.Compression == Rle8 || header.Compression == Rle4) && header.ImageSize == 0) {
    throw TBmpError("the bitmap header is damaged (it gives no size for its compressed pixels)");
  }
  return header;
}

std::optional<std::int64_t> PromisedFileSize(const TBmpHeader& header) {
  switch (header.Compression) {
    case Uncompressed:
    case BitFields: {
      // Rows are padded to whole groups of four bytes: 5 pixels of 24 bits are 120 bits, (120 +
      // 31) / 32 = 4 groups, so 16 bytes rather than 15.
      const std::int64_t rowBytes = (header.Width * header.BitCount + 31) / 32 * 4;
      return header.PixelOffset + rowBytes * header.Height;
    }
    case Rle8:
    case Rle4:
      return header.PixelOffset + header.ImageSize;
    default:
      return std::nullopt;
  }
}
