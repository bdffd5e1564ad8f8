// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How the score file's text is held: UTF-8, or CP949 as Korean Windows writes it.
enum class TTextEncoding { Utf8, Cp949 };

// One character read from the front of UTF-8 text. An invalid or cut-short sequence reads as
// one byte with Valid false and Code U+FFFD.
struct TUtf8Char {
  char32_t Code = 0;
  std::size_t Length = 0;
  bool Valid = false;
};

inline constexpr char32_t ReplacementChar = U'\uFFFD';

// `text` must not be empty.
TUtf8Char DecodeUtf8Char(std::string_view text);

void AppendUtf8(std::string& out, char32_t code);

bool IsAscii(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

// Bytes read as text: each byte that starts no character of the encoding becomes U+FFFD.
struct TDecodedText {
  std::string Utf8;
  std::size_t Faults = 0;  // bytes that became U+FFFD
};

TDecodedText DecodeUtf8(std::string_view bytes);

// From CP949 (Korean Windows).
TDecodedText DecodeCp949(std::string_view bytes);

bool IsValidCp949(std::string_view bytes);

// Nothing when the text is no UTF-8 or CP949 lacks one of its characters.
std::optional<std::string> Utf8ToCp949(std::string_view utf8);
