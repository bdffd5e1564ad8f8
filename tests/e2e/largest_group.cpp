#include "tests/e2e/largest_group.h"

#include <sstream>
#include <stdexcept>

#include "game/board.h"

namespace {

TBoard ParseBoard(const std::string& description) {
  TBoard board;
  std::istringstream in(description);
  for (int row = 0; row < BoardHeight; ++row) {
    for (int col = 0; col < BoardWidth; ++col) {
      std::string token;
      if (!(in >> token)) throw std::runtime_error("the board description is cut short");
      if (token[0] == '?') throw std::runtime_error("a square of the board shows no tile");
      board[col][row].Color = token[0] == '-' ? EmptyColor : token[0] - '0';
    }
  }
  return board;
}

}  // namespace

std::optional<TGroupChoice> LargestGroup(const std::string& description) {
  TBoard board = ParseBoard(description);
  std::optional<TGroupChoice> best;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      board.ClearMarks();
      board.MarkGroup(col, row);
      const int size = board.CountMarked();
      if (size >= 2 && (!best || size > best->Size)) best = TGroupChoice{col, row, size};
    }
  }
  return best;
}
