// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <iterator>

#include "game/board.h"

namespace {

using TColumns = std::array<TBoard::Column, BoardWidth>;

bool HasStone(const TCell& cell) { return cell.HasStone(); }

// Stones move by colour only; frames and marks stay with the positions.
void MoveColor(TCell& from, TCell& to) {
  to.Color = from.Color;
  from.Color = EmptyColor;
}

// Works from the bottom up, filling each gap with the nearest stone above, which keeps their
// order: from the top, A, empty, B, empty becomes empty, empty, A, B.
void DropStones(TBoard::Column& column) {
  for (int row = BoardHeight - 1; row > 0; --row) {
    if (column[row].HasStone()) continue;
    const auto above =
        std::find_if(std::make_reverse_iterator(column.begin() + row), column.rend(), HasStone);
    if (above != column.rend()) MoveColor(*above, column[row]);
  }
}

// Judged by the bottom position, which is enough once the stones have dropped.
bool IsEmptyColumn(const TBoard::Column& column) { return !column[BoardHeight - 1].HasStone(); }

void MoveColumn(TBoard::Column& from, TBoard::Column& to) {
  for (int row = 0; row < BoardHeight; ++row) MoveColor(from[row], to[row]);
}

void CloseEmptyColumns(TColumns& columns) {
  for (auto empty = columns.begin(); empty != columns.end(); ++empty) {
    if (!IsEmptyColumn(*empty)) continue;
    const auto filled = std::find_if_not(empty + 1, columns.end(), IsEmptyColumn);
    // The moved column leaves a gap that a later pass fills, so columns keep their order.
    if (filled != columns.end()) MoveColumn(*filled, *empty);
  }
}

}  // namespace

void TBoard::Settle() {
  for (Column& column : columns_) DropStones(column);
  CloseEmptyColumns(columns_);
  ClearMarks();
}
