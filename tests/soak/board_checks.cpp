// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_checks.h"

#include <utility>
#include <vector>

namespace {

// Works out facts about a board from its cells alone, as a second opinion on the game's rules. The
// counts and the palette come from plain scans, the search for a move compares neighbours, and
// GroupSize floods outwards from one stone. IsSettled answers with the first breach it finds, so
// that a test can print it.
bool SameStone(const TCell& a, const TCell& b) { return a.HasStone() && a.Color == b.Color; }

}  // namespace

TColorSet ColorsOn(const TBoard& board) {
  TColorSet colors;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row)
      if (board[col][row].HasStone()) colors.set(static_cast<std::size_t>(board[col][row].Color));
  return colors;
}

TColorCounts CountColors(const TBoard& board) {
  TColorCounts counts{};
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row)
      if (board[col][row].HasStone()) ++counts.at(static_cast<std::size_t>(board[col][row].Color));
  return counts;
}

int CountStones(const TBoard& board) {
  int count = 0;
  for (const int n : CountColors(board)) count += n;
  return count;
}

::testing::AssertionResult IsSettled(const TBoard& board, const TColorSet& palette) {
  bool emptyColumnSeen = false;
  for (int col = 0; col < BoardWidth; ++col) {
    // Rows run from the top down, so an empty cell met after a stone in the same column means that
    // the stone floats.
    bool stoneAbove = false;
    bool columnEmpty = true;
    for (int row = 0; row < BoardHeight; ++row) {
      const TCell& cell = board[col][row];
      if (!cell.HasStone()) {
        if (stoneAbove)
          return ::testing::AssertionFailure()
                 << "a stone floats above (" << col << ", " << row << ")";
        continue;
      }
      // The range is checked first because bitset::test throws for a position past its end.
      if (cell.Color >= SheetColors || !palette.test(static_cast<std::size_t>(cell.Color)))
        return ::testing::AssertionFailure()
               << "colour " << cell.Color << " at (" << col << ", " << row << ") is not dealt";
      stoneAbove = true;
      columnEmpty = false;
    }
    // Empty columns are allowed only at the right end; a board with no stones at all passes.
    if (!columnEmpty && emptyColumnSeen)
      return ::testing::AssertionFailure() << "an empty column stands left of column " << col;
    emptyColumnSeen = emptyColumnSeen || columnEmpty;
  }
  return ::testing::AssertionSuccess();
}

bool HasMoveLeft(const TBoard& board) {
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const TCell& cell = board[col][row];
      // Looking right and down is enough: each pair of neighbours is met from its left or upper
      // cell.
      if (col + 1 < BoardWidth && SameStone(cell, board[col + 1][row])) return true;
      if (row + 1 < BoardHeight && SameStone(cell, board[col][row + 1])) return true;
    }
  return false;
}

int GroupSize(const TBoard& board, int col, int row) {
  const TCell& start = board[col][row];
  if (!start.HasStone()) return 0;
  std::array<std::array<bool, BoardHeight>, BoardWidth> seen{};
  std::vector<std::pair<int, int>> open{{col, row}};
  seen[col][row] = true;
  int size = 0;
  while (!open.empty()) {
    const auto [c, r] = open.back();
    open.pop_back();
    ++size;
    for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nc = c + dc;
      const int nr = r + dr;
      if (nc < 0 || nc >= BoardWidth || nr < 0 || nr >= BoardHeight || seen[nc][nr]) continue;
      if (!SameStone(board[nc][nr], start)) continue;
      // Marked when put on the list, not when taken off. In a block of two by two the far corner
      // is reached from two stones and would otherwise be counted twice.
      seen[nc][nr] = true;
      open.emplace_back(nc, nr);
    }
  }
  return size;
}
