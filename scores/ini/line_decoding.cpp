// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ini/line_decoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "scores/ini/text_encoding.h"

namespace {

bool IsAsciiLetter(char32_t code) {
  return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
}

// Beyond ASCII, without × and ÷.
bool IsLatinLetter(char32_t code) {
  return (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7) ||
         (code >= 0x1E00 && code <= 0x1EFF);
}

bool IsHangulSyllable(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }

// CP949 spells the syllables of KS X 1001 with two bytes from 0xA1 up, the rest below.
bool IsCommonHangul(char32_t code) {
  std::string utf8;
  AppendUtf8(utf8, code);
  const std::optional<std::string> cp949 = Utf8ToCp949(utf8);
  return cp949 && static_cast<unsigned char>(cp949->front()) >= 0xA1 &&
         static_cast<unsigned char>(cp949->back()) >= 0xA1;
}

struct TScriptRange {
  char32_t First;
  char32_t Last;
};

// Greek to NKo; kana; Han.
constexpr std::array<TScriptRange, 5> LetterRanges{{
    {0x0370, 0x07FF},
    {0x3040, 0x30FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xF900, 0xFAFF},
}};

bool IsOtherLetter(char32_t code) {
  return std::ranges::any_of(
      LetterRanges, [code](const TScriptRange& r) { return code >= r.First && code <= r.Last; });
}

std::vector<char32_t> CodePoints(std::string_view utf8) {
  std::vector<char32_t> codes;
  while (!utf8.empty()) {
    const TUtf8Char ch = DecodeUtf8Char(utf8);
    codes.push_back(ch.Code);
    utf8.remove_prefix(ch.Length);
  }
  return codes;
}

bool NextToAsciiLetter(const std::vector<char32_t>& codes, std::size_t i) {
  return (i > 0 && IsAsciiLetter(codes[i - 1])) ||
         (i + 1 < codes.size() && IsAsciiLetter(codes[i + 1]));
}

// How likely a character beyond ASCII is in a name: 3 a Latin letter in a word ("José"), 2 a
// common Hangul syllable (the 2350 of KS X 1001), 1 Han, kana, Greek, Cyrillic and the like, 0 a
// Latin letter alone ("â"), -1 anything else. So "\xC8\xAB" reads as CP949's 홍 in any file, and
// UTF-8's 바사 is not read as CP949's 諛붿궗. Bytes valid in both can still read back as the other
// reading when that scores higher: "â" written in UTF-8 reads as CP949's 창.
int Weight(const std::vector<char32_t>& codes, std::size_t i) {
  const char32_t code = codes[i];
  if (code < 0x80) return 0;
  if (IsLatinLetter(code)) return NextToAsciiLetter(codes, i) ? 3 : 0;
  if (IsHangulSyllable(code)) return IsCommonHangul(code) ? 2 : -1;
  return IsOtherLetter(code) ? 1 : -1;
}

// The weights of the characters beyond ASCII, and how many they are.
struct TPlausibility {
  long Sum = 0;
  long Count = 0;
};

TPlausibility Plausibility(std::string_view utf8) {
  const std::vector<char32_t> codes = CodePoints(utf8);
  TPlausibility plausibility;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    plausibility.Sum += Weight(codes, i);
    plausibility.Count += codes[i] >= 0x80 ? 1 : 0;
  }
  return plausibility;
}

// By the mean weight, so that a reading is not the likelier for spelling more characters.
TTextEncoding MorePlausible(std::string_view line, TTextEncoding file) {
  const TPlausibility asCp949 = Plausibility(DecodeCp949(line).Utf8);
  const TPlausibility asUtf8 = Plausibility(line);
  const long cp949 = asCp949.Sum * asUtf8.Count;
  const long utf8 = asUtf8.Sum * asCp949.Count;
  if (cp949 != utf8) return cp949 > utf8 ? TTextEncoding::Cp949 : TTextEncoding::Utf8;
  // A save that keeps CP949 writes in UTF-8 only what CP949 lacks.
  const bool written = file == TTextEncoding::Cp949 && Utf8ToCp949(line);
  return written ? TTextEncoding::Cp949 : TTextEncoding::Utf8;
}

}  // namespace

TTextEncoding LineEncoding(std::string_view line, TTextEncoding file) {
  if (IsValidUtf8(line)) {
    const bool both = !IsAscii(line) && IsValidCp949(line);
    return both ? MorePlausible(line, file) : TTextEncoding::Utf8;
  }
  const std::size_t cp949Faults = DecodeCp949(line).Faults;
  if (cp949Faults == 0) return TTextEncoding::Cp949;
  const std::size_t utf8Faults = DecodeUtf8(line).Faults;
  if (utf8Faults == cp949Faults) return file;
  return utf8Faults < cp949Faults ? TTextEncoding::Utf8 : TTextEncoding::Cp949;
}

std::string DecodeText(std::string_view bytes, TTextEncoding encoding) {
  return encoding == TTextEncoding::Cp949 ? DecodeCp949(bytes).Utf8 : DecodeUtf8(bytes).Utf8;
}

std::string EncodeText(std::string utf8, TTextEncoding file) {
  if (file != TTextEncoding::Cp949) return utf8;
  std::optional<std::string> cp949 = Utf8ToCp949(utf8);
  const bool readsBack = cp949 && LineEncoding(*cp949, file) == TTextEncoding::Cp949;
  return readsBack ? std::move(*cp949) : std::move(utf8);
}
