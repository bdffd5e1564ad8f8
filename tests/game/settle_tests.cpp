// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cell_states.h"
#include "game/board.h"
#include "tests/support/board_text.h"

namespace {

// Checks Settle on pictures of a board before and after. Each case numbers the frames and marks
// all positions first, then settles once and compares colours, frames and marks. The pattern built
// here fills the board, so settling has nothing to move. Its colours change from column to column
// and every two rows, which would show up a shifted stone.
TPicture ThreeColourPattern() {
  TPicture picture(BoardHeight, std::string(BoardWidth, '.'));
  for (int row = 0; row < BoardHeight; ++row) {
    for (int col = 0; col < BoardWidth; ++col) picture[row][col] = "ABC"[(col + row / 2) % 3];
  }
  return picture;
}

// Empty positions are marked too, so Settle has to clear marks on the whole board and not just on
// its stones.
void MarkEveryPosition(TBoard& board) {
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) board[col][row].Selected = true;
  }
}

}  // namespace

TEST(Settle, DropsStonesClosesColumnsAndClearsMarksLeavingFrames) {
  // Ten lines, so the A is in row 0 and column 1 is empty from top to bottom. The A falls to row 9
  // and the B moves from column 2 to column 1.
  const TPicture stoneAtTop = {"A..", "...", "...", "...", "...",
                               "...", "...", "...", "...", "..B"};
  const struct {
    const char* name;
    TPicture before;
    TPicture after;
  } cases[] = {
      {"stones from rows 2 and 5 keep their order",
       {"A", ".", ".", "B", ".", ".", ".", "."},
       {"A", "B"}},
      {"a column with a stone only at the top is not closed", stoneAtTop, {"AB"}},
      {"an empty column closes up", {"A.B"}, {"AB"}},
      {"two empty columns close up", {"A..B"}, {"AB"}},
      {"an empty first column closes up", {".A.B"}, {"AB"}},
      {"the last column moves to the left edge", {std::string(BoardWidth - 1, '.') + "A"}, {"A"}},
      {"whole columns move", {"A.C", "B.D"}, {"AC", "BD"}},
      {"stones fall and columns close in one go", {"AB.C", ".A.D", "B..A"}, {"..C", "ABD", "BAA"}},
      {"a full board stays as it is", ThreeColourPattern(), ThreeColourPattern()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBoard board = BoardFrom(c.before);
    NumberFrames(board);
    MarkEveryPosition(board);
    // Neighbouring positions have different frames, so a frame that travelled with its stone would
    // change this list.
    const std::vector<int> frames = FramesOf(board);
    board.Settle();
    EXPECT_EQ(ColorsOf(board), FullPicture(c.after));
    EXPECT_EQ(FramesOf(board), frames);
    EXPECT_EQ(CountSelected(board), 0);
  }
}
