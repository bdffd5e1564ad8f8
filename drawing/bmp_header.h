// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

// A reason why a file cannot be read as a BMP bitmap; the caller adds which file it was.
class TBmpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The BITMAPFILEHEADER and BITMAPINFOHEADER (or the older BITMAPCOREHEADER) fields that tell how
// large the file must be.
struct TBmpHeader {
  std::int64_t PixelOffset = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;  // rows, also for a top-down file, which stores the height negated
  int BitCount = 0;
  int Compression = 0;
  std::int64_t ImageSize = 0;  // bytes of pixel data as the header states them; 0 if not given
};

inline constexpr int BmpFileHeaderSize = 14;
inline constexpr int BmpLargestInfoHeaderSize = 124;
inline constexpr std::int64_t BmpMaxSide = 16384;

// Parses the headers at the start of a file. Throws TBmpError when they are cut short, do not
// start with "BM", are inconsistent, claim a side larger than BmpMaxSide or leave the size of
// run-length pixel data open.
TBmpHeader ParseBmpHeader(std::span<const unsigned char> head);

// The least file size the header promises, or nothing for a compression whose pixel data has no
// size the header states.
std::optional<std::int64_t> PromisedFileSize(const TBmpHeader& header);
