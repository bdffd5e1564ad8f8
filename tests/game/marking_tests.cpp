// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cell_states.h"
#include "game/board.h"
#include "game/scoring.h"
#include "tests/support/board_text.h"

namespace {

// The 'A' group winds through all four directions. The lone 'A's on the last line touch it only at
// corners, and so does the 'B' column on the right the 'B' pair below it.
const TPicture Spiral = {
    "AAAAB",
    "ABBAB",
    "ABAAB",
    "BABBA",
};

}  // namespace

// A group must not depend on where the marking starts, so each of its nine stones takes a turn as
// the start, on a fresh copy of the board.
TEST(MarkGroup, MarksTheSameGroupFromEveryMember) {
  const TPicture group = FullPicture({
      "####",
      "#..#",
      "#.##",
      "....",
  });
  const TBoard start = BoardFrom(Spiral);
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      // Pictures are indexed by row first, boards by column first.
      if (group[row][col] != '#') continue;
      TBoard board = start;
      board.MarkGroup(col, row);
      EXPECT_EQ(MarksOf(board), group) << "from " << col << "," << row;
      EXPECT_EQ(board.CountMarked(), 9) << "from " << col << "," << row;
    }
  }
}

TEST(MarkGroup, DiagonalNeighboursNeverJoin) {
  // The four lines of the picture are rows 6 to 9. The A at (1, 9) has only B beside and above it,
  // though A stands at (0, 8) and (2, 8), so it stays a group of one.
  const struct {
    int col;
    int row;
    TPicture marks;
    int count;
  } cases[] = {
      {1, 9, {".....", ".....", ".....", ".#..."}, 1},
      {4, 9, {".....", ".....", ".....", "....#"}, 1},
      {4, 6, {"....#", "....#", "....#", "....."}, 3},
  };
  for (const auto& c : cases) {
    TBoard board = BoardFrom(Spiral);
    board.MarkGroup(c.col, c.row);
    EXPECT_EQ(MarksOf(board), FullPicture(c.marks)) << "from " << c.col << "," << c.row;
    EXPECT_EQ(board.CountMarked(), c.count) << "from " << c.col << "," << c.row;
  }
}

// Empty positions join up just as stones of one colour do. Their marks are real, but CountMarked
// counts marked stones only, which is why the outer region is counted with CountSelected.
TEST(MarkGroup, FromAnEmptyPositionMarksItsEmptyRegionAndCountsNothing) {
  const TPicture ring = {
      "AAA",
      "A.A",
      "AAA",
  };
  TBoard pocket = BoardFrom(ring);
  pocket.MarkGroup(1, 8);
  EXPECT_EQ(MarksOf(pocket), FullPicture({"...", ".#.", "..."}));
  EXPECT_EQ(pocket.CountMarked(), 0);

  TBoard outside = BoardFrom(ring);
  outside.MarkGroup(BoardWidth - 1, 0);
  // The ring's eight stones and its hole stay unmarked. The hole touches the outside only through
  // stones, so 150 - 9 = 141 positions are marked.
  EXPECT_EQ(CountSelected(outside), BoardWidth * BoardHeight - 9);
  EXPECT_EQ(outside.CountMarked(), 0);
}

// MarkGroup does not clear first: two calls leave both groups marked, 2 + 2 = 4 stones. A caller
// that wants one group alone has to clear the marks in between.
TEST(MarkGroup, AddsToEarlierMarksUntilClearMarks) {
  TBoard board = BoardFrom({
      "AB",
      "AB",
  });
  board.MarkGroup(0, 8);
  board.MarkGroup(1, 9);
  EXPECT_EQ(MarksOf(board), FullPicture({"##", "##"}));
  EXPECT_EQ(board.CountMarked(), 4);

  // Marks the empty region as well, so that ClearMarks has to reach positions without a stone.
  // CountMarked would not notice marks left there.
  board.MarkGroup(5, 0);
  board.ClearMarks();
  EXPECT_EQ(CountSelected(board), 0);
}

// The largest group a board can hold, begun from two corners on a diagonal, the middle and a third
// corner. The gain for 150 stones is 150 * 150 = 22500.
TEST(MarkGroup, OneColourBoardIsOneGroupFromAnyPosition) {
  const TPicture full(BoardHeight, std::string(BoardWidth, 'C'));
  const struct {
    int col;
    int row;
  } starts[] = {{0, 0}, {BoardWidth - 1, BoardHeight - 1}, {7, 4}, {0, BoardHeight - 1}};
  for (const auto& s : starts) {
    TBoard board = BoardFrom(full);
    board.MarkGroup(s.col, s.row);
    ASSERT_EQ(board.CountMarked(), 150) << "from " << s.col << "," << s.row;
    EXPECT_EQ(RemovalGain(board.CountMarked()), 22500);

    board.RemoveMarked();
    EXPECT_EQ(ColorsOf(board), FullPicture({}));
    EXPECT_EQ(CountSelected(board), 0);
  }
}

// The group from (0, 8) is the four A stones. Once they are gone, the B at (1, 7) still hangs over
// empty positions: removal lets nothing fall, which is left to Settle. Frames belong to positions
// and stay even where the stone goes.
TEST(RemoveMarked, EmptiesOnlyMarkedStonesAndKeepsFrames) {
  TBoard board = BoardFrom({
      "AB",
      "AA",
      "BA",
  });
  NumberFrames(board);
  const std::vector<int> frames = FramesOf(board);
  board.MarkGroup(0, 8);
  board.RemoveMarked();
  EXPECT_EQ(ColorsOf(board), FullPicture({".B", "..", "B."}));
  EXPECT_EQ(FramesOf(board), frames);
  EXPECT_EQ(CountSelected(board), 0);
}

TEST(GroupAt, MarksOnlyTheGroupOnACopyAndNothingOnAnEmptyPosition) {
  TBoard board = BoardFrom(Spiral);
  board.MarkGroup(4, BoardHeight - 4);  // the 'B' column: a mark the copy must not keep
  const TBoard group = board.GroupAt({0, BoardHeight - 4});
  // The expected marks come from MarkGroup on a fresh board, so the group on the copy must equal
  // one marked with no earlier marks around.
  EXPECT_EQ(MarksOf(group), MarksOf([] {
              TBoard only = BoardFrom(Spiral);
              only.MarkGroup(0, BoardHeight - 4);
              return only;
            }()));
  EXPECT_EQ(board.CountMarked(), 3) << "the board itself is left as it was";
  EXPECT_EQ(board.GroupSize({0, BoardHeight - 4}), 9);
  EXPECT_EQ(board.GroupSize({1, BoardHeight - 1}), 1);
  // Unlike MarkGroup, which marks the empty region around an empty position, GroupAt marks nothing
  // there, and GroupSize is 0.
  EXPECT_EQ(CountSelected(board.GroupAt({0, 0})), 0);
  EXPECT_EQ(board.GroupSize({0, 0}), 0);
}
