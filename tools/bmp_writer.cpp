// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/bmp_writer.h"

#include <cstdint>
#include <vector>

#include "tools/binary_file.h"
#include "tools/little_endian.h"

namespace {

// Builds the complete bitmap in memory, headers first and then the pixel rows from last to first,
// and passes it to WriteBinaryFile in one piece. The sizes in the headers and the padding after
// each row both come from RowStride, so the two stay in step.
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PixelsPerMetreAt72Dpi = 2835;

// Integer division rounds up to a multiple of 4: width 5 needs 15 bytes, and (15 + 3) / 4 * 4
// gives 16.
std::uint32_t RowStride(int width) { return (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4; }

void AppendHeaders(std::vector<std::uint8_t>& bytes, int width, int height) {
  const std::uint32_t pixelBytes = RowStride(width) * static_cast<std::uint32_t>(height);
  const std::uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize;
  AppendTag(bytes, "BM");
  AppendLittleEndian32(bytes, pixelOffset + pixelBytes);
  AppendLittleEndian32(bytes, 0);  // reserved
  AppendLittleEndian32(bytes, pixelOffset);
  AppendLittleEndian32(bytes, InfoHeaderSize);
  AppendLittleEndian32(bytes, static_cast<std::uint32_t>(width));
  AppendLittleEndian32(bytes, static_cast<std::uint32_t>(height));  // positive: bottom-up
  AppendLittleEndian16(bytes, 1);                                   // planes
  AppendLittleEndian16(bytes, 24);                                  // bits per pixel
  AppendLittleEndian32(bytes, 0);                                   // BI_RGB
  AppendLittleEndian32(bytes, pixelBytes);
  AppendLittleEndian32(bytes, PixelsPerMetreAt72Dpi);
  AppendLittleEndian32(bytes, PixelsPerMetreAt72Dpi);
  AppendLittleEndian32(bytes, 0);  // colours used
  AppendLittleEndian32(bytes, 0);  // important colours
}

void AppendRow(std::vector<std::uint8_t>& bytes, const QImage& rgb, int y) {
  // Reading the line as QRgb relies on the Format_RGB32 conversion in WriteBmp, which gives each
  // pixel 32 bits.
  const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
  for (int x = 0; x < rgb.width(); ++x) {
    // The format wants blue first, red last.
    bytes.push_back(static_cast<std::uint8_t>(qBlue(line[x])));
    bytes.push_back(static_cast<std::uint8_t>(qGreen(line[x])));
    bytes.push_back(static_cast<std::uint8_t>(qRed(line[x])));
  }
  // The bytes added by resize are zero: width 5 gets 16 - 15 = 1, width 4 gets none.
  bytes.resize(bytes.size() + RowStride(rgb.width()) - static_cast<std::uint32_t>(rgb.width()) * 3);
}

}  // namespace

void WriteBmp(const std::filesystem::path& file, const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::vector<std::uint8_t> bytes;
  AppendHeaders(bytes, rgb.width(), rgb.height());
  // Bottom row first, as the positive height in the header promises.
  for (int y = rgb.height() - 1; y >= 0; --y) AppendRow(bytes, rgb, y);
  WriteBinaryFile(file, bytes);
}
