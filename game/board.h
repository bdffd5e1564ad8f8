// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/board_position.h"
#include "game/cell.h"

inline constexpr int BoardWidth = 15;
inline constexpr int BoardHeight = 10;
inline constexpr int NumColors = 3;

constexpr bool OnBoard(TBoardPosition at) {
  return 0 <= at.Col && at.Col < BoardWidth && 0 <= at.Row && at.Row < BoardHeight;
}

enum class GameEnd { MovesLeft = 0, Stuck = 1, Cleared = 100 };

// The grid of cells, addressed board[col][row]; column 0 is the left edge, row 0 the top.
class TBoard {
 public:
  using Column = std::array<TCell, BoardHeight>;

  Column& operator[](int col) { return columns_[col]; }
  const Column& operator[](int col) const { return columns_[col]; }

  void MarkGroup(int col, int row);
  void ClearMarks();
  int CountMarked() const;
  void RemoveMarked();
  // The stones joined to `at`, marked by the rule of MarkGroup on a copy; none where `at` is
  // empty.
  TBoard GroupAt(TBoardPosition at) const;
  int GroupSize(TBoardPosition at) const { return GroupAt(at).CountMarked(); }

  void Settle();
  GameEnd CheckGameEnd();

 private:
  std::array<Column, BoardWidth> columns_{};
};
