#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/line_encoding.h"

namespace {

constexpr TTextEncoding Utf8 = TTextEncoding::Utf8;
constexpr TTextEncoding Cp949 = TTextEncoding::Cp949;

TEST(LineEncoding, EachLineReadsInTheEncodingItIsValidIn) {
  const struct {
    std::string Line;
    TTextEncoding File;
    std::string Value;
  } cases[] = {
      {"k=홍길동", Cp949, "홍길동"},
      {"k=\xC8\xAB\xB1\xE6\xB5\xBF", Utf8, "홍길동"},
      {"k=plain", Cp949, "plain"},
      // Valid in both: CP949 in a CP949 file, unless the UTF-8 reading is text CP949 lacks.
      {"k=\xD0\xB0", Utf8, "а"},
      {"k=\xD0\xB0", Cp949, "逵"},
      {"k=José", Cp949, "José"},
      {"k=\xC8\xAB", Utf8, "\u022B"},
      {"k=\xC8\xAB", Cp949, "\u022B"},  // CP949's 홍, which a save writes in UTF-8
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

TEST(LineEncoding, TheFileIsCp949WhenItsCp949LinesOutnumberUtf8LinesCp949CouldHold) {
  const std::string cp949 = "\xB1\xE8";  // 김
  const std::string both = "\xC8\xAB";   // 홍 in CP949, U+022B in UTF-8
  const std::string utf8 = "홍";         // CP949 holds it
  const std::string utf8Only = "😀";      // CP949 lacks it
  const std::string neither = "\xFF\xB1\xE8";
  const struct {
    std::vector<std::string> Lines;
    TTextEncoding Expected;
  } cases[] = {
      {{}, Utf8},
      {{"ascii", "k=v"}, Utf8},
      {{cp949}, Cp949},
      {{cp949, utf8}, Utf8},
      {{cp949, cp949, utf8}, Cp949},
      {{cp949, utf8Only, utf8Only, utf8Only}, Cp949},
      {{utf8Only}, Utf8},
      {{both, both}, Utf8},
      {{cp949, both, both, utf8}, Utf8},
      {{neither, neither, neither}, Utf8},
  };
  for (const auto& c : cases) {
    TEncodingVote vote;
    for (const std::string& line : c.Lines) vote.Count(line);
    EXPECT_EQ(vote.Result(), c.Expected) << testing::PrintToString(c.Lines);
  }
}

TEST(LineEncoding, TextIsWrittenInCp949OnlyIntoACp949FileAndWhereItReadsBackSo) {
  EXPECT_EQ(EncodeText("홍길동", Cp949), "\xC8\xAB\xB1\xE6\xB5\xBF");
  EXPECT_EQ(EncodeText("홍길동", Utf8), "홍길동");
  EXPECT_EQ(EncodeText("Kim😀", Cp949), "Kim😀");
  EXPECT_EQ(EncodeText("José", Cp949), "José");
  EXPECT_EQ(EncodeText("홍", Cp949), "홍");  // its CP949 bytes would read as U+022B
  EXPECT_EQ(EncodeText("Q-Forbant", Cp949), "Q-Forbant");
}

}  // namespace
