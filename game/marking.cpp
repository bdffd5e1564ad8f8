// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board.h"

// Marks groups by recursion and counts, clears or removes the marked stones. MarkGroup marks a
// position before it visits the neighbours, and skips marked ones, which ends the recursion. Marks
// set earlier would therefore block its way, so GroupAt clears them on its copy first. Started on
// an empty position it spreads over empty ones, which is why CountMarked and RemoveMarked ask for
// marked stones.
void TBoard::MarkGroup(int col, int row) {
  TCell& cell = columns_[col][row];
  cell.Selected = true;
  // Neighbours in the order right, below, self, above, left; diagonals never join.
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      if (i != 0 && j != 0) continue;
      const int nextCol = col - i;
      const int nextRow = row - j;
      if (!OnBoard({nextCol, nextRow})) continue;
      const TCell& next = columns_[nextCol][nextRow];
      if (!next.Selected && next.Color == cell.Color) MarkGroup(nextCol, nextRow);
    }
  }
}

void TBoard::ClearMarks() {
  for (Column& column : columns_) {
    for (TCell& cell : column) cell.Selected = false;
  }
}

int TBoard::CountMarked() const {
  int count = 0;
  for (const Column& column : columns_) {
    for (const TCell& cell : column) count += cell.IsMarkedStone() ? 1 : 0;
  }
  return count;
}

void TBoard::RemoveMarked() {
  for (Column& column : columns_) {
    for (TCell& cell : column) {
      if (!cell.IsMarkedStone()) continue;
      // Leaves a hole; Settle closes it.
      cell.Color = EmptyColor;
      cell.Selected = false;
    }
  }
}

TBoard TBoard::GroupAt(TBoardPosition at) const {
  TBoard group = *this;
  group.ClearMarks();
  if (columns_[at.Col][at.Row].HasStone()) group.MarkGroup(at.Col, at.Row);
  return group;
}
