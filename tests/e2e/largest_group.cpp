/*
 * Parses the board text and measures the group at every stone, whether or not the arrow keys can
 * reach it.
 */
#include "tests/e2e/largest_group.h"

#include <sstream>
#include <stdexcept>

#include "tests/e2e/key_plan.h"

std::optional<TGroupChoice> LargestGroup(const std::string& description) {
  std::istringstream in(description);
  const std::optional<TBoard> board = ParseBoard(in);
  if (!board) throw std::runtime_error("a square of the board shows no tile");
  std::optional<TGroupChoice> best;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      const int size = (*board)[col][row].HasStone() ? GroupSize(*board, {col, row}) : 0;
      // Only a strictly larger group replaces the best, so ties go to the lowest column, then the
      // lowest row.
      if (size >= 2 && (!best || size > best->Size)) best = TGroupChoice{col, row, size};
    }
  }
  return best;
}
