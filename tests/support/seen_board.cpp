// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/seen_board.h"

#include <algorithm>
#include <utility>

#include "tests/support/board_reading.h"
#include "tests/support/board_text.h"

// Keeps a board as text and as the cells parsed from it, and answers questions about its stones. A
// picture is first described as a board text, so both constructors end in the same parser and the
// text and cells agree. The queries leave the stored cells as they are, and marking, removing and
// settling are left to TBoard.
TSeenBoard::TSeenBoard(const QImage& picture, const QImage& tileSheet, QPoint origin)
    : TSeenBoard(DescribeBoard(picture, origin, tileSheet)) {}

TSeenBoard::TSeenBoard(std::string text) : text_(std::move(text)) {
  const TTextBoard read = ReadBoardText(text_);
  board_ = read.Cells;
  allKnown_ = read.AllKnown();
}

bool TSeenBoard::AllSquaresKnown() const { return allKnown_; }

int TSeenBoard::StoneCount() const {
  int count = 0;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) count += board_[col][row].HasStone();
  return count;
}

std::vector<QPoint> TSeenBoard::GroupAt(QPoint square) const {
  const TBoard board = board_.GroupAt({square.x(), square.y()});
  std::vector<QPoint> group;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row)
      if (board[col][row].IsMarkedStone()) group.emplace_back(col, row);
  return group;
}

std::string TSeenBoard::Colors() const { return BoardText(ColorsOf(board_)); }

std::string TSeenBoard::ColorsAfterRemoving(const std::vector<QPoint>& group) const {
  TBoard board = board_;
  // Marks already on the copy would be removed along with `group`, so they are cleared before its
  // squares are marked.
  board.ClearMarks();
  for (QPoint square : group) board[square.x()][square.y()].Selected = true;
  board.RemoveMarked();
  board.Settle();
  return BoardText(ColorsOf(board));
}

std::vector<std::vector<QPoint>> TSeenBoard::Groups() const {
  std::vector<std::vector<QPoint>> groups;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const QPoint square(col, row);
      // A square inside a group already found is skipped, so each group is listed once, at its
      // first square by column, then row.
      const bool counted = std::ranges::any_of(
          groups, [square](const auto& group) { return std::ranges::count(group, square) > 0; });
      if (counted) continue;
      if (auto group = GroupAt(square); group.size() > 1) groups.push_back(std::move(group));
    }
  // The sort must be stable to keep equal groups in the order they were found: sizes 2, 5, 2
  // become 5 and then the two pairs, unswapped.
  std::ranges::stable_sort(groups, std::greater{}, &std::vector<QPoint>::size);
  return groups;
}
