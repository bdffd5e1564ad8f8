// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/ini/line_decoding.h"

namespace {

constexpr TTextEncoding Utf8 = TTextEncoding::Utf8;
constexpr TTextEncoding Cp949 = TTextEncoding::Cp949;

TEST(LineDecoding, EachLineReadsInTheEncodingItIsValidIn) {
  const struct {
    std::string Line;
    TTextEncoding File;
    std::string Value;
  } cases[] = {
      {"k=홍길동", Cp949, "홍길동"},
      {"k=\xC8\xAB\xB1\xE6\xB5\xBF", Utf8, "홍길동"},
      {"k=plain", Cp949, "plain"},
      // Valid in neither: fewer bytes lost, then the file.
      {"k=\xB1\xE8\xFF", Utf8, "김\uFFFD"},
      {"k=홍\xFF", Cp949, "홍\uFFFD"},
      {"k=\xFF", Utf8, "\uFFFD"},
      {"k=\xE9t\xE9", Utf8, "\uFFFDt\uFFFD"},
      {"k=\xC8\xAB\xFF", Cp949, "홍\uFFFD"},
      {"k=\xC8\xAB\xFF", Utf8, "\u022B\uFFFD"},
  };
  for (const auto& c : cases) {
    const TTextEncoding encoding = LineEncoding(c.Line, c.File);
    EXPECT_EQ(DecodeText(c.Line.substr(2), encoding), c.Value) << testing::PrintToString(c.Line);
  }
}

// Bytes valid in both encodings read as the more plausible name; a tie goes to the file's
// encoding, and in a CP949 file to CP949 only where CP949 could hold the UTF-8 reading.
TEST(LineDecoding, ALineValidInBothReadsAsTheMorePlausibleName) {
  const struct {
    std::string Bytes;
    TTextEncoding File;
    std::string Value;
    const char* Other;  // the reading not taken
  } cases[] = {
      // CP949 Hangul against Latin letters standing alone, in either file.
      {"\xC8\xAB", Utf8, "홍", "ȫ"},
      {"\xC8\xAB", Cp949, "홍", "ȫ"},
      {"\xC8\xB2", Utf8, "황", "Ȳ"},
      {"\xC8\xB2", Cp949, "황", "Ȳ"},
      {"\xC3\xA2", Cp949, "창", "â"},
      {"\xC3\xB5", Cp949, "천", "õ"},
      {"\xC3\xB6", Cp949, "철", "ö"},
      {"\xC3\xBB", Cp949, "청", "û"},
      // UTF-8 Hangul against CP949 Hanja with rare syllables or signs, in a CP949 file.
      {"바사", Cp949, "바사", "諛붿궗"},
      {"차카", Cp949, "차카", "\uF9E1⑥뭅"},
      {"길빽", Cp949, "길빽", "湲몃뭣"},  // by the mean: three characters weigh more in all
      // Latin letters in a word against CP949 Hangul between ASCII letters.
      {"José", Cp949, "José", "Jos챕"},
      {"José", Utf8, "José", "Jos챕"},
      {"Zoë", Cp949, "Zoë", "Zo챘"},
      {"Dvořák", Cp949, "Dvořák", "Dvo힂찼k"},
      {"\xC5\x82", Cp949, "ł", "흢"},  // a rare CP949 syllable
      // Ties: Cyrillic or Hebrew against Han.
      {"\xD0\xB0", Utf8, "а", "逵"},
      {"\xD0\xB0", Cp949, "逵", "а"},
      {"\xD7\xA1", Utf8, "ס", "遼"},
      {"\xD7\xA1", Cp949, "ס", "遼"},  // CP949 lacks ס: a save wrote it in UTF-8
  };
  for (const auto& c : cases) {
    const std::string line = "k=" + c.Bytes;
    const TTextEncoding encoding = LineEncoding(line, c.File);
    const TTextEncoding other = encoding == Utf8 ? Cp949 : Utf8;
    EXPECT_EQ(DecodeText(c.Bytes, encoding), c.Value) << testing::PrintToString(line);
    EXPECT_EQ(DecodeText(c.Bytes, other), c.Other) << testing::PrintToString(line);
  }
}

TEST(LineDecoding, TextIsWrittenInCp949OnlyIntoACp949FileAndWhereItReadsBackSo) {
  const struct {
    std::string Text;
    TTextEncoding File;
    std::string Written;
  } cases[] = {
      {"홍길동", Cp949, "\xC8\xAB\xB1\xE6\xB5\xBF"},
      {"홍길동", Utf8, "홍길동"},
      {"홍", Cp949, "\xC8\xAB"},
      {"Kim😀", Cp949, "Kim😀"},
      {"José", Cp949, "José"},
      {"Q-Forbant", Cp949, "Q-Forbant"},
      // Their CP949 bytes would read as José and as ס.
      {"Jos챕", Cp949, "Jos챕"},
      {"遼", Cp949, "遼"},
      // Bytes that are UTF-8 too, but read back as it in a CP949 file.
      {"逵", Cp949, "\xD0\xB0"},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeText(c.Text, c.File), c.Written) << c.Text;
}

}  // namespace
