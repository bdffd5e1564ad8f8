// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/boards.h"

#include <functional>

namespace {

TBoard BoardOf(const std::function<int(int col, int row)>& colorAt) {
  TBoard board;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) board[col][row].Color = colorAt(col, row);
  }
  return board;
}

// Colours 1 and 2 alternating like a chessboard.
int SingleStoneColor(int col, int row) { return 1 + (col + row) % 2; }

}  // namespace

TBoard SingleStonesBoard() {
  // Right and below differ by one and two, never by a multiple of three.
  return BoardOf([](int col, int row) { return (col + 2 * row) % 3; });
}

TBoard OneColourBoard() {
  return BoardOf([](int, int) { return 0; });
}

TBoard LargeGroupBoard() {
  return BoardOf([](int col, int row) {
    return col < 5 || row >= BoardHeight / 2 ? 0 : SingleStoneColor(col, row);
  });
}

TBoard TwentyStoneGroupBoard() {
  return BoardOf(
      [](int col, int row) { return col < 5 && row < 4 ? 0 : SingleStoneColor(col, row); });
}
