#pragma once

#include <QImage>
#include <functional>

#include "game/board.h"
#include "scores/score_list.h"

// The off-screen picture of the board and everything drawn into it. Each drawing step ends by
// presenting: the view shows BackBuffer() as it is.
class TBoardPicture {
 public:
  static constexpr int Width = BoardWidth * 40 + 1;
  static constexpr int Height = BoardHeight * 40 + 1;

  TBoardPicture(QImage tileSheet, std::function<void()> present);

  void DrawBoard(const TBoard& board);
  void AnimateSelection(TBoard& board);
  void DrawScores(const TScoreList& scores);

  const QImage& BackBuffer() const { return backBuffer_; }
  const QImage& TileSheet() const { return tileSheet_; }

 private:
  void DrawTile(int col, int row, const TCell& cell);

  QImage backBuffer_;
  QImage tileSheet_;
  std::function<void()> present_;
};
