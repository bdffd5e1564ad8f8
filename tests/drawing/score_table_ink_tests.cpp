// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/score_table_ink.h"

#include <gtest/gtest.h>

namespace {

QImage BlackPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  return picture;
}

// The ink worked out for a smaller picture is cut at its edges; a larger one needs it anew.
TEST(ScoreTableInk, StampsAPictureOfAnotherSizeAsIfItWereTheFirst) {
  TScoreList scores;
  for (int i = 0; i < ScoreCount; ++i) scores.Cells[i] = {"Orimdal", 5000 - 100 * i};
  TScoreTableInk ink;
  QImage small = BlackPicture(200, 120);
  ink.Stamp(scores, small);

  QImage large = BlackPicture(601, 401);
  ink.Stamp(scores, large);
  QImage fresh = BlackPicture(601, 401);
  TScoreTableInk().Stamp(scores, fresh);
  EXPECT_TRUE(large == fresh);
  EXPECT_FALSE(large == BlackPicture(601, 401)) << "the table left no ink";
}

}  // namespace
