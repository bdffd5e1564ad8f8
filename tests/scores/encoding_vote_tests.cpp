// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/ini/encoding_vote.h"

namespace {

// Feeds lists of raw lines into a fresh vote per case and checks the encoding it settles on for
// the whole file. Lines that are plain ASCII, or valid in neither encoding, leave the result at
// UTF-8, as an empty file does.
constexpr TTextEncoding Utf8 = TTextEncoding::Utf8;
constexpr TTextEncoding Cp949 = TTextEncoding::Cp949;

TEST(EncodingVote, TheFileIsCp949WhenItsCp949LinesOutnumberUtf8LinesCp949CouldHold) {
  const std::string cp949 = "\xB1\xE8";  // 김
  const std::string both = "\xC8\xAB";   // 홍 in CP949, U+022B in UTF-8
  const std::string utf8 = "홍";         // CP949 holds it
  const std::string utf8Only = "😀";      // CP949 lacks it
  const std::string neither = "\xFF\xB1\xE8";
  const std::string lowTrail = "\x81\x81";  // 걖: 0x81 is a CP949 trail byte too
  // One CP949 line against one UTF-8 line is a tie and gives UTF-8; two against one give CP949. If
  // the `both` lines counted for CP949, {cp949, both, both, utf8} would stand at three to one.
  const struct {
    std::vector<std::string> Lines;
    TTextEncoding Expected;
  } cases[] = {
      {{}, Utf8},
      {{"ascii", "k=v"}, Utf8},
      {{cp949}, Cp949},
      {{lowTrail}, Cp949},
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

}  // namespace
