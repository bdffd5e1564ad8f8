// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// File headers of BMP and WAV store their numbers least significant byte first.
inline void AppendLittleEndian16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first: 0x12345678 becomes 78 56 34 12.
inline void AppendLittleEndian32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  AppendLittleEndian16(bytes, static_cast<std::uint16_t>(value & 0xffff));
  AppendLittleEndian16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// Adds the characters alone, without length or terminator.
inline void AppendTag(std::vector<std::uint8_t>& bytes, std::string_view tag) {
  bytes.insert(bytes.end(), tag.begin(), tag.end());
}
