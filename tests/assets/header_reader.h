// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>

// Little-endian fields of a file header; reading past the end gives 0 rather than garbage.
class HeaderReader {
 public:
  // Keeps only a reference, so the bytes must outlive the reader.
  explicit HeaderReader(const QByteArray& bytes) : bytes_(bytes) {}

  // Low byte first: 0x34 followed by 0x12 reads as 0x1234.
  std::uint32_t U16(std::size_t offset) const { return Byte(offset) | Byte(offset + 1) << 8; }
  std::uint32_t U32(std::size_t offset) const { return U16(offset) | U16(offset + 2) << 16; }
  std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
  std::string Tag(std::size_t offset, std::size_t length) const {
    std::string tag;
    for (std::size_t i = 0; i < length; ++i) tag += static_cast<char>(Byte(offset + i));
    return tag;
  }

 private:
  std::uint32_t Byte(std::size_t offset) const {
    // Without the cast to unsigned char, a byte of 0xFF could turn into -1 and set all the upper
    // bits of U16 and U32.
    return offset < static_cast<std::size_t>(bytes_.size())
               ? static_cast<unsigned char>(bytes_[static_cast<qsizetype>(offset)])
               : 0;
  }

  const QByteArray& bytes_;
};
