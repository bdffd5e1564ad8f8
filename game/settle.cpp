/*
 * Brings the board to rest and tells whether play can go on. Settle drops the stones in each
 * column, closes empty columns toward column 0 and clears the marks. CheckGameEnd tries the group
 * at each position using the same marks, so no stone may be marked when it starts.
 */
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

// Marks left on empty positions stay; they never count.
int TakeMarkedStones(TColumns& columns) {
  int count = 0;
  for (TBoard::Column& column : columns) {
    for (TCell& cell : column) {
      if (!cell.IsMarkedStone()) continue;
      cell.Selected = false;
      ++count;
    }
  }
  return count;
}

bool HasAnyStone(const TColumns& columns) {
  return std::any_of(columns.begin(), columns.end(), [](const TBoard::Column& column) {
    return std::any_of(column.begin(), column.end(), HasStone);
  });
}

}  // namespace

void TBoard::Settle() {
  for (Column& column : columns_) DropStones(column);
  CloseEmptyColumns(columns_);
  ClearMarks();
}

GameEnd TBoard::CheckGameEnd() {
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      MarkGroup(col, row);
      // A lone stone is unmarked again and the scan goes on; the first group of two or more ends
      // it.
      if (TakeMarkedStones(columns_) >= 2) return GameEnd::MovesLeft;
    }
  }
  return HasAnyStone(columns_) ? GameEnd::Stuck : GameEnd::Cleared;
}
