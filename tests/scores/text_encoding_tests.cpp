#include <gtest/gtest.h>

#include <string>

#include "scores/text_encoding.h"

namespace {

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

TEST(TextEncoding, Cp949ToUtf8DecodesKoreanAndReplacesWhatCp949Lacks) {
  const struct {
    std::string Cp949;
    std::string Utf8;
  } cases[] = {
      {"", ""},
      {"plain ASCII=1", "plain ASCII=1"},
      {"\xC8\xAB\xB1\xE6\xB5\xBF", "홍길동"},
      {"Kim \xC8\xAB!", "Kim 홍!"},
      {"\xA1\xA4\xA3\xC1\xF9\xD3", "·Ａ漢"},
      {"\x81\x41", "갂"},  // from the extension beyond KS X 1001
      {"\xFF", "\uFFFD"},
      {"A\xC8", "A\uFFFD"},
      {"\xC8\x41", "\uFFFDA"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Cp949ToUtf8(c.Cp949), c.Utf8) << testing::PrintToString(c.Cp949);
}

TEST(TextEncoding, Cp949WidthCountsCp949BytesOrEastAsianWidth) {
  const struct {
    std::string Utf8;
    int Width;
  } cases[] = {
      {"", 0},        {"Q-Forbant", 9}, {"홍길동", 6}, {"Kim홍길동 7", 11},
      {"漢字", 4},    {"Ａ", 2},                      // fullwidth, in CP949
      {"·", 2},                                       // ambiguous width, but two bytes in CP949
      {"ㄱ", 2},                                      // compatibility jamo, in CP949
      {"é", 1},                                       // CP949 lacks it; narrow
      {"㐀", 2},                                      // CP949 lacks it; wide
      {"😀", 2},                                       // CP949 lacks it; wide
      {"e\u0301", 1}, {"a\u200Bb", 2},  {"\xFF", 1},  // not UTF-8: one replacement character
  };
  for (const auto& c : cases) EXPECT_EQ(Cp949Width(c.Utf8), c.Width) << c.Utf8;
}

}  // namespace
