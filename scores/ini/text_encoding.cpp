// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ini/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <system_error>

namespace {

constexpr TUtf8Char InvalidChar{ReplacementChar, 1, false};

// What a lead byte promises: the sequence length, its payload bits and the range allowed for
// the second byte (narrower for the leads that could spell overlongs, surrogates or values
// above U+10FFFF).
struct TLeadByte {
  std::size_t Length;
  char32_t Bits;
  unsigned char SecondLow;
  unsigned char SecondHigh;
};

std::optional<TLeadByte> ReadLeadByte(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return TLeadByte{2, lead & 0x1Fu, 0x80, 0xBF};
  if (lead == 0xE0) return TLeadByte{3, 0, 0xA0, 0xBF};
  if (lead == 0xED) return TLeadByte{3, 0x0D, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return TLeadByte{3, lead & 0x0Fu, 0x80, 0xBF};
  if (lead == 0xF0) return TLeadByte{4, 0, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return TLeadByte{4, lead & 0x07u, 0x80, 0xBF};
  if (lead == 0xF4) return TLeadByte{4, 0x04, 0x80, 0x8F};
  return std::nullopt;
}

class TConverter {
 public:
  TConverter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::system_error(errno, std::generic_category(), "iconv_open");
    }
  }
  ~TConverter() { iconv_close(handle_); }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // Converts as much as it can; false with errno set when it stopped early.
  bool Convert(char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
    return iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  }
  void Reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t handle_;
};

// Converts from the front of `in` into the end of `out`, growing `out` as needed. Stops at the
// end of `in` or before a byte sequence it can't convert, which `in` then starts with.
bool ConvertWhatItCan(TConverter& converter, std::string_view& in, std::string& out) {
  for (;;) {
    const std::size_t start = out.size();
    out.resize(start + in.size() + 16);
    // iconv takes a non-const input pointer but only reads through it.
    char* from = const_cast<char*>(in.data());
    std::size_t fromLeft = in.size();
    char* to = out.data() + start;
    std::size_t toLeft = out.size() - start;
    const bool finished = converter.Convert(from, fromLeft, to, toLeft);
    const int error = errno;
    out.resize(out.size() - toLeft);
    in.remove_prefix(in.size() - fromLeft);
    if (finished) return true;
    if (error != E2BIG) {
      converter.Reset();
      return false;
    }
  }
}

TConverter& Cp949ToUtf8() {
  thread_local TConverter converter("UTF-8", "CP949");
  return converter;
}

}  // namespace

TUtf8Char DecodeUtf8Char(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1, true};
  const std::optional<TLeadByte> sequence = ReadLeadByte(lead);
  if (!sequence || text.size() < sequence->Length) return InvalidChar;
  char32_t code = sequence->Bits;
  unsigned char low = sequence->SecondLow;
  unsigned char high = sequence->SecondHigh;
  for (std::size_t i = 1; i < sequence->Length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < low || byte > high) return InvalidChar;
    code = (code << 6) | (byte & 0x3Fu);
    low = 0x80;
    high = 0xBF;
  }
  return {code, sequence->Length, true};
}

void AppendUtf8(std::string& out, char32_t code) {
  const auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

bool IsAscii(std::string_view bytes) {
  return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsValidUtf8(std::string_view bytes) { return DecodeUtf8(bytes).Faults == 0; }

TDecodedText DecodeUtf8(std::string_view bytes) {
  TDecodedText text;
  while (!bytes.empty()) {
    const TUtf8Char ch = DecodeUtf8Char(bytes);
    if (ch.Valid) {
      text.Utf8.append(bytes.substr(0, ch.Length));
    } else {
      AppendUtf8(text.Utf8, ReplacementChar);
      ++text.Faults;
    }
    bytes.remove_prefix(ch.Length);
  }
  return text;
}

TDecodedText DecodeCp949(std::string_view bytes) {
  TDecodedText text;
  // A byte that starts no CP949 character, or a lead byte cut off at the end.
  while (!ConvertWhatItCan(Cp949ToUtf8(), bytes, text.Utf8) && !bytes.empty()) {
    AppendUtf8(text.Utf8, ReplacementChar);
    ++text.Faults;
    bytes.remove_prefix(1);
  }
  return text;
}

bool IsValidCp949(std::string_view bytes) {
  std::string utf8;
  return ConvertWhatItCan(Cp949ToUtf8(), bytes, utf8);
}

std::optional<std::string> Utf8ToCp949(std::string_view utf8) {
  thread_local TConverter toCp949("CP949", "UTF-8");
  std::string cp949;
  std::string_view rest = utf8;
  if (!ConvertWhatItCan(toCp949, rest, cp949)) return std::nullopt;
  // Only what reads back as it was counts as held: the converter drops some characters unsaid.
  std::string_view written = cp949;
  std::string back;
  if (!ConvertWhatItCan(Cp949ToUtf8(), written, back) || back != utf8) return std::nullopt;
  return cp949;
}
