// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/score_table_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

std::string Spaces(int count) { return std::string(count, ' '); }

TEST(FormatScoreLine, PadsNameAndScoreByDisplayColumns) {
  // Names are padded to 15 columns and scores right-aligned in ten. "홍길동" counts as six columns,
  // so nine spaces follow it. Longer values are not cut: a name of 20 columns moves its score
  // right, and INT_MIN takes eleven characters.
  const struct {
    TScoreCell Cell;
    std::string Expected;
  } cases[] = {
      {{"Orimdal", 5000}, "Orimdal" + Spaces(8) + " : " + Spaces(6) + "5000"},
      {{"", 0}, Spaces(15) + " : " + Spaces(9) + "0"},
      {{"ABCDEFGHIJKLMNO", 42}, "ABCDEFGHIJKLMNO : " + Spaces(8) + "42"},
      {{"ABCDEFGHIJKLMNOPQRST", 42}, "ABCDEFGHIJKLMNOPQRST : " + Spaces(8) + "42"},
      {{"홍길동", 1200}, "홍길동" + Spaces(9) + " : " + Spaces(6) + "1200"},
      {{"가나다라마바사아", 7}, "가나다라마바사아 : " + Spaces(9) + "7"},
      {{"Neg", -42}, "Neg" + Spaces(12) + " : " + Spaces(7) + "-42"},
      {{"Max", INT_MAX}, "Max" + Spaces(12) + " : 2147483647"},
      {{"Min", INT_MIN}, "Min" + Spaces(12) + " : -2147483648"},
  };
  for (const auto& [cell, expected] : cases) {
    // The whole line is compared as one string, so misplaced padding fails even when the name and
    // score are right.
    EXPECT_EQ(FormatScoreLine(cell), expected) << cell.Name << " " << cell.Score;
  }
}

}  // namespace
