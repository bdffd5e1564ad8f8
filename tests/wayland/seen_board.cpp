/*
 * Turns a picture of the board into text, parses that into a TBoard, and answers questions about
 * stones and groups with the game's own board rules. Questions that mark or remove stones work on
 * a copy, so the board as read stays unchanged.
 */
#include "tests/wayland/seen_board.h"

#include <algorithm>
#include <sstream>

#include "tests/e2e/board_reading.h"

TSeenBoard::TSeenBoard(const QImage& picture, const QImage& tileSheet)
    : text_(DescribeBoard(picture, QPoint(0, 0), tileSheet)) {
  std::istringstream tokens(text_);
  for (int row = 0; row < BoardHeight; ++row)
    for (int col = 0; col < BoardWidth; ++col) {
      std::string token;  // "C:FF", "-:--" or "?:??"
      tokens >> token;
      const bool stone = token[0] >= '0' && token[0] <= '9';
      allKnown_ = allKnown_ && token[0] != '?';
      // "2:05" becomes colour 2, frame 5. An unknown square is stored as empty, so
      // AllSquaresKnown() has to be asked before the other answers mean anything.
      board_[col][row] =
          TCell{stone ? token[0] - '0' : EmptyColor, stone ? std::stoi(token.substr(2)) : 0};
    }
}

bool TSeenBoard::AllSquaresKnown() const { return allKnown_; }

int TSeenBoard::StoneCount() const {
  int count = 0;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) count += board_[col][row].HasStone();
  return count;
}

std::vector<QPoint> TSeenBoard::GroupAt(QPoint square) const {
  TBoard board = board_;
  // Cleared first, so that only the group marked next is collected.
  board.ClearMarks();
  board.MarkGroup(square.x(), square.y());
  std::vector<QPoint> group;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row)
      if (board[col][row].IsMarkedStone()) group.emplace_back(col, row);
  return group;
}

std::string TSeenBoard::ColorsOf(const TBoard& board) {
  std::string colors;
  // Colour 2 becomes 'C'.
  for (int row = 0; row < BoardHeight; ++row)
    for (int col = 0; col < BoardWidth; ++col)
      colors += board[col][row].HasStone() ? char('A' + board[col][row].Color) : '.';
  return colors;
}

std::string TSeenBoard::Colors() const { return ColorsOf(board_); }

std::string TSeenBoard::ColorsAfterRemoving(const std::vector<QPoint>& group) const {
  TBoard board = board_;
  board.ClearMarks();
  for (QPoint square : group) board[square.x()][square.y()].Selected = true;
  board.RemoveMarked();
  // Settling follows the removal, since it closes the gaps that leaves.
  board.Settle();
  return ColorsOf(board);
}

std::vector<std::vector<QPoint>> TSeenBoard::Groups() const {
  std::vector<std::vector<QPoint>> groups;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const QPoint square(col, row);
      // A square already in a listed group is skipped, so each group appears once.
      const bool counted = std::ranges::any_of(
          groups, [square](const auto& group) { return std::ranges::count(group, square) > 0; });
      if (counted) continue;
      if (auto group = GroupAt(square); group.size() > 1) groups.push_back(std::move(group));
    }
  // Stable: sizes 2, 5, 2 become 5, 2, 2, with equal groups kept in column order.
  std::ranges::stable_sort(groups, std::greater{}, &std::vector<QPoint>::size);
  return groups;
}
