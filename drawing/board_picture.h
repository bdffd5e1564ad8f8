// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <functional>
#include <utility>

#include "drawing/score_table_ink.h"
#include "drawing/tile_sheet.h"
#include "game/board.h"
#include "scores/table/score_list.h"

// The off-screen picture of the board and everything drawn into it. Each drawing step ends by
// presenting: the view shows BackBuffer() as it is.
class TBoardPicture {
 public:
  static constexpr int Width = BoardPixelWidth;
  static constexpr int Height = BoardPixelHeight;

  // The tile sheet must be at least TileSheetMinWidth x TileSheetMinHeight; throws
  // std::invalid_argument otherwise. The picture starts black. Until it is given a way to present,
  // drawing presents nothing.
  explicit TBoardPicture(QImage tileSheet, std::function<void()> present = {});

  // For a view made after the picture, once it exists.
  void SetPresent(std::function<void()> present) { present_ = std::move(present); }

  // Repaints the whole picture: every stone at its frame, all else black (empty squares and the
  // strips right of and below the board).
  void DrawBoard(const TBoard& board);
  // Advances each marked stone by one frame and draws only those tiles.
  void AnimateSelection(TBoard& board);
  // Writes the table over the current picture, without a background.
  void DrawScores(const TScoreList& scores);

  const QImage& BackBuffer() const { return backBuffer_; }
  // What the last step changed: the whole picture after DrawBoard and DrawScores, the redrawn
  // tiles after AnimateSelection.
  const QRegion& Changed() const { return changed_; }

 private:
  void DrawTile(int col, int row, const TCell& cell);
  void FillBlack(const QRect& rect);
  void Present() const;

  QImage backBuffer_;
  QImage tileSheet_;
  std::function<void()> present_;
  TScoreTableInk scoreInk_;
  QRegion changed_;
};
