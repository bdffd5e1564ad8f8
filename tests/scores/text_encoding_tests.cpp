// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scores/ini/text_encoding.h"

namespace {

// Checks UTF-8 validation and the conversions between CP949 and UTF-8 against tables of input and
// expected output. Decoding gives a text even for bad input, with U+FFFD where bytes could not be
// read and a count of the faults. Encoding gives the whole text or nullopt. A long text with a bad
// byte in the middle then tries both directions past the converter's buffer.
TEST(TextEncoding, IsValidUtf8AcceptsOnlyWellFormedShortestSequences) {
  const struct {
    std::string Bytes;
    bool Valid;
  } cases[] = {
      {"", true},
      {"abc", true},
      {"\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99", true},  // 홍길동
      {"\xF0\x9F\x98\x80", true},                      // U+1F600
      {"\xEF\xBF\xBF", true},                          // U+FFFF
      {"\xF4\x8F\xBF\xBF", true},                      // U+10FFFF
      {"\xC0\xAF", false},                             // overlong '/'
      {"\xE0\x80\xAF", false},
      {"\xF0\x80\x80\xAF", false},
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xE2\x82", false},          // cut short
      {"\x80", false},
      {"\xF8\x88\x80\x80\x80", false},
      {"\xC8\xAB\xB1\xE6\xB5\xBF", false},  // 홍길동 in CP949
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsValidUtf8(c.Bytes), c.Valid) << testing::PrintToString(c.Bytes);
}

TEST(TextEncoding, DecodersReadTheirEncodingAndCountTheBytesTheyCannotRead) {
  // Held in variables so that the loop can compare c.Decode with cp949 and check IsValidCp949 on
  // the CP949 rows alone.
  const auto cp949 = DecodeCp949;
  const auto utf8 = DecodeUtf8;
  const struct {
    TDecodedText (*Decode)(std::string_view);
    std::string Bytes;
    std::string Utf8;
    // Not the number of U+FFFD in the result: a well-formed U+FFFD in the input stays and counts
    // 0. The cut-short ED 99 counts 2, one for each byte, while C8 41 counts 1 and keeps its A.
    std::size_t Faults;
  } cases[] = {
      {cp949, "", "", 0},
      {cp949, "plain ASCII=1", "plain ASCII=1", 0},
      {cp949, "\xC8\xAB\xB1\xE6\xB5\xBF", "홍길동", 0},
      {cp949, "Kim \xC8\xAB!", "Kim 홍!", 0},
      {cp949, "\xA1\xA4\xA3\xC1\xF9\xD3", "·Ａ漢", 0},
      {cp949, "\x81\x41", "갂", 0},  // from the extension beyond KS X 1001
      {cp949, std::string("a\0b", 3), std::string("a\0b", 3), 0},
      {cp949, "\xFF", "\uFFFD", 1},
      {cp949, "A\xC8", "A\uFFFD", 1},
      {cp949, "\xC8\x41", "\uFFFDA", 1},
      {cp949, "\x80\xC8\xAB\xFF\xFF", "\uFFFD홍\uFFFD\uFFFD", 3},
      {utf8, "", "", 0},
      {utf8, "홍길동 \uFFFD", "홍길동 \uFFFD", 0},
      {utf8, "caf\xE9", "caf\uFFFD", 1},
      {utf8, "\xED\x99", "\uFFFD\uFFFD", 2},
      {utf8, "\xC8\xAB\xB1\xE6", "\u022B\uFFFD\uFFFD", 2},
  };
  for (const auto& c : cases) {
    const TDecodedText text = c.Decode(c.Bytes);
    EXPECT_EQ(text.Utf8, c.Utf8) << testing::PrintToString(c.Bytes);
    EXPECT_EQ(text.Faults, c.Faults) << testing::PrintToString(c.Bytes);
    if (c.Decode == cp949) {
      EXPECT_EQ(IsValidCp949(c.Bytes), c.Faults == 0) << testing::PrintToString(c.Bytes);
    }
  }
}

// The converter works through a buffer; text longer than that must come out whole.
TEST(TextEncoding, DecodeCp949KeepsLongTextWhole) {
  std::string cp949;
  std::string utf8;
  for (int i = 0; i < 3000; ++i) {
    cp949 += "\xC8\xAB";
    utf8 += "홍";
  }
  const TDecodedText text = DecodeCp949(cp949 + "\xFF" + cp949);
  // Each 홍 takes two bytes in CP949 and three in UTF-8, so 3000 of them make 9000 bytes on each
  // side of the three bytes of U+FFFD.
  EXPECT_EQ(text.Utf8.size(), 2 * 9000 + 3);
  EXPECT_EQ(text.Utf8, utf8 + "\uFFFD" + utf8);
  EXPECT_EQ(text.Faults, 1);
  EXPECT_EQ(Utf8ToCp949(utf8 + utf8), cp949 + cp949);
}

TEST(TextEncoding, Utf8ToCp949EncodesWhatCp949HoldsAndNothingElse) {
  const struct {
    std::string Utf8;
    // Empty text encodes to an empty string, which is not nullopt. One character outside CP949
    // loses the whole text: 홍😀 gives nullopt, not a lone 홍.
    std::optional<std::string> Cp949;
  } cases[] = {
      {"", ""},
      {"Q-Forbant", "Q-Forbant"},
      {"홍길동", "\xC8\xAB\xB1\xE6\xB5\xBF"},
      {"갂·漢", "\x81\x41\xA1\xA4\xF9\xD3"},
      {"José", std::nullopt},
      {"홍😀", std::nullopt},
      {"김\U000E0041", std::nullopt},  // a tag character the converter drops unsaid
      {"\uFFFD", std::nullopt},
      {"\xC8\xAB", std::nullopt},  // not UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp949(c.Utf8), c.Cp949) << c.Utf8;
}

}  // namespace
