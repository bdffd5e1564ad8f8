// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/board.h"
#include "tests/support/board_text.h"
#include "tests/support/game_printers.h"

namespace {

// Checks the three verdicts of CheckGameEnd, and that asking for one leaves the board's colours
// unchanged and no stone marked. Neighbouring squares of the checkerboard always differ, so a full
// board of it has no group of two. The second picture adds a single pair to it, which a search
// finds only if it goes on to the last position.
TPicture Checkerboard() {
  TPicture picture(BoardHeight, std::string(BoardWidth, '.'));
  for (int row = 0; row < BoardHeight; ++row) {
    for (int col = 0; col < BoardWidth; ++col) picture[row][col] = (col + row) % 2 ? 'B' : 'A';
  }
  return picture;
}

// The only pair holds the last two positions in board order.
TPicture CheckerboardWithLastPair() {
  TPicture picture = Checkerboard();
  // C occurs nowhere else on the checkerboard, so these two squares, (14, 8) and (14, 9), form a
  // pair without joining a neighbour.
  picture[BoardHeight - 2][BoardWidth - 1] = 'C';
  picture[BoardHeight - 1][BoardWidth - 1] = 'C';
  return picture;
}

}  // namespace

TEST(CheckGameEnd, TellsMovesLeftStuckAndClearedAndLeavesNoStoneMarked) {
  // The pictures sit in the bottom left corner. The gap in A.A shows that equal colours alone are
  // no move: the stones have to touch.
  const struct {
    const char* name;
    TPicture picture;
    GameEnd expected;
  } cases[] = {
      {"empty board", {}, GameEnd::Cleared},
      {"one stone", {"A"}, GameEnd::Stuck},
      {"equal stones with a gap between", {"A.A"}, GameEnd::Stuck},
      {"checkerboard of single stones", Checkerboard(), GameEnd::Stuck},
      {"horizontal pair", {".AA"}, GameEnd::MovesLeft},
      {"vertical pair", {"B", "B"}, GameEnd::MovesLeft},
      {"pair at the end of the board", CheckerboardWithLastPair(), GameEnd::MovesLeft},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBoard board = BoardFrom(c.picture);
    EXPECT_EQ(board.CheckGameEnd(), c.expected);
    EXPECT_EQ(board.CountMarked(), 0);
    EXPECT_EQ(ColorsOf(board), FullPicture(c.picture));
  }
}
