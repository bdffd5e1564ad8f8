// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <string>
#include <vector>

#include "game/board.h"

// A board as read off the screen: the colour and frame each square shows.
class TSeenBoard {
 public:
  // `picture` shows the board area in logical pixels, its corner at `origin`.
  TSeenBoard(const QImage& picture, const QImage& tileSheet, QPoint origin = QPoint(0, 0));
  // From a board text (tests/support/board_text.h) such as DescribeBoard gives; throws
  // std::invalid_argument for another text.
  explicit TSeenBoard(std::string text);

  const std::string& Text() const { return text_; }
  // Empty where a square is black or unknown.
  const TBoard& Cells() const { return board_; }
  // False when some square copies no tile and is not black (the score table over the board).
  bool AllSquaresKnown() const;
  int StoneCount() const;
  int Color(QPoint square) const { return board_[square.x()][square.y()].Color; }
  int Frame(QPoint square) const { return board_[square.x()][square.y()].Frame; }
  // The squares of the group that the game would mark at `square`, empty on an empty square.
  std::vector<QPoint> GroupAt(QPoint square) const;
  // The colours as a board text without frames, unknown squares empty.
  std::string Colors() const;
  // The colours as they would be after removing `group` and settling.
  std::string ColorsAfterRemoving(const std::vector<QPoint>& group) const;
  // Every group of at least two stones, largest first; among equals, and within a group, the
  // squares in order of columns, then rows.
  std::vector<std::vector<QPoint>> Groups() const;

 private:
  std::string text_;
  TBoard board_;
  bool allKnown_ = true;
};
