// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/seen_board.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/support/board_reading.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A square's token: "C:FF" a stone, "-:--" empty, "?:??" unknown (nullopt). Throws for any
// other.
std::optional<TCell> ReadSquare(const std::string& token) {
  if (token == "?:??") return std::nullopt;
  if (token == "-:--") return TCell{EmptyColor, 0};
  const bool stone = token.size() == 4 && IsDigit(token[0]) && token[1] == ':' &&
                     IsDigit(token[2]) && IsDigit(token[3]);
  if (!stone || token[0] - '0' >= SheetColors || std::stoi(token.substr(2)) >= FrameCount)
    throw std::invalid_argument("not a square of the board: \"" + token + "\"");
  return TCell{token[0] - '0', std::stoi(token.substr(2))};
}

}  // namespace

TSeenBoard::TSeenBoard(const QImage& picture, const QImage& tileSheet, QPoint origin)
    : TSeenBoard(DescribeBoard(picture, origin, tileSheet)) {}

TSeenBoard::TSeenBoard(std::string text) : text_(std::move(text)) {
  std::istringstream tokens(text_);
  for (int row = 0; row < BoardHeight; ++row)
    for (int col = 0; col < BoardWidth; ++col) {
      std::string token;
      if (!(tokens >> token)) throw std::invalid_argument("the board is cut short");
      const std::optional<TCell> cell = ReadSquare(token);
      allKnown_ = allKnown_ && cell;
      board_[col][row] = cell.value_or(TCell{EmptyColor, 0});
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
  const TBoard board = board_.GroupAt({square.x(), square.y()});
  std::vector<QPoint> group;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row)
      if (board[col][row].IsMarkedStone()) group.emplace_back(col, row);
  return group;
}

std::string TSeenBoard::ColorsOf(const TBoard& board) {
  std::string colors;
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
  board.Settle();
  return ColorsOf(board);
}

std::vector<std::vector<QPoint>> TSeenBoard::Groups() const {
  std::vector<std::vector<QPoint>> groups;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const QPoint square(col, row);
      const bool counted = std::ranges::any_of(
          groups, [square](const auto& group) { return std::ranges::count(group, square) > 0; });
      if (counted) continue;
      if (auto group = GroupAt(square); group.size() > 1) groups.push_back(std::move(group));
    }
  std::ranges::stable_sort(groups, std::greater{}, &std::vector<QPoint>::size);
  return groups;
}
