// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "game/board.h"

namespace {

using TColumns = std::array<TBoard::Column, BoardWidth>;

// Marks left on empty positions stay; they never count.
int TakeMarkedStones(TColumns& columns) {
  int count = 0;
  for (TBoard::Column& column : columns) {
    for (TCell& cell : column) {
      if (!cell.IsMarkedStone()) continue;
      // Unmarking while counting lets the next group's count start at zero.
      cell.Selected = false;
      ++count;
    }
  }
  return count;
}

bool HasAnyStone(const TColumns& columns) {
  return std::any_of(columns.begin(), columns.end(), [](const TBoard::Column& column) {
    return std::any_of(column.begin(), column.end(),
                       [](const TCell& cell) { return cell.HasStone(); });
  });
}

}  // namespace

// Looks for a group of at least two, starting from each position in turn. Stones should be
// unmarked on entry, or they count towards the first group. An empty position yields 0 and a lone
// stone 1, so the search goes on.
GameEnd TBoard::CheckGameEnd() {
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      MarkGroup(col, row);
      if (TakeMarkedStones(columns_) >= 2) return GameEnd::MovesLeft;
    }
  }
  return HasAnyStone(columns_) ? GameEnd::Stuck : GameEnd::Cleared;
}
