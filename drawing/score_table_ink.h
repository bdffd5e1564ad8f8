// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <optional>
#include <vector>

#include "scores/table/score_list.h"

// The pixels that the score table's text sets, worked out once per table. The text is one
// opaque colour without antialiasing, so it sets exactly these pixels whatever lies below:
// stamping them gives the picture that drawing the text again would give, without laying out
// and rasterising ten lines on every tick that shows the table.
class TScoreTableInk {
 public:
  struct TRun {  // ink pixels side by side on row Y
    int Y;
    int Left;
    int Width;
  };

  // Sets the table's pixels in `picture`, a Format_RGB32 image.
  void Stamp(const TScoreList& scores, QImage& picture);

 private:
  std::optional<TScoreList> scores_;  // the table that runs_ belong to
  QSize size_;
  std::vector<TRun> runs_;
};
