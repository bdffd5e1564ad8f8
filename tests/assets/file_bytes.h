#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The whole file; empty when it can't be read.
inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian fields of a file header; reading past the end gives 0 rather than garbage.
class HeaderReader {
 public:
  explicit HeaderReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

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
    return offset < bytes_.size() ? bytes_[offset] : 0;
  }

  const std::vector<std::uint8_t>& bytes_;
};
