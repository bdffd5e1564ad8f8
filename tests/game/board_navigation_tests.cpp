// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_navigation.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/board_text.h"
#include "tests/support/game_printers.h"

namespace {

// Column 5 is empty; columns of different heights, as after a few moves.
const TPicture Skyline = {
    "A......",  //
    "A.B....",  //
    "AABB...",  //
    "AABBA.C",  //
};

}  // namespace

// The A of columns 0 and 1 is one group, the B of columns 2 and 3 another; (4, 9) and (6, 9)
// are groups of one.
TEST(NextGroupToward, MovesToTheNearestStoneThatWayOutsideItsOwnGroup) {
  using enum TDirection;
  const TPicture rowOfOneGroup = {"......B........", "AAAAAAAAAAAAAAA"};
  const struct {
    TPicture picture;
    TBoardPosition from;
    TDirection direction;
    TBoardPosition to;
  } cases[] = {
      {Skyline, {0, 9}, Right, {2, 9}},  // past its own group's column
      {Skyline, {0, 6}, Right, {2, 7}},  // the nearest column with another group, its closest
      {Skyline, {4, 9}, Right, {6, 9}},  // a group of one, over the empty column
      {Skyline, {5, 9}, Right, {6, 9}},  // from an empty position
      {Skyline, {2, 7}, Left, {1, 8}},
      {Skyline, {4, 9}, Left, {3, 9}},
      {Skyline, {0, 8}, Up, {2, 7}},  // the group's own stones above are passed over
      {Skyline, {2, 7}, Up, {0, 6}},
      {Skyline, {4, 9}, Up, {3, 8}},
      {Skyline, {2, 7}, Down, {1, 8}},
      {Skyline, {3, 8}, Down, {4, 9}},          // its own stone straight below is passed over
      {{"B", "A", "A"}, {0, 8}, Down, {0, 8}},  // only its own group below
      {Skyline, {6, 9}, Right, {6, 9}},         // nothing that way
      {Skyline, {0, 9}, Left, {0, 9}},
      {Skyline, {0, 6}, Up, {0, 6}},
      {rowOfOneGroup, {0, 9}, Right, {6, 8}},  // a group that fills the row
      {rowOfOneGroup, {14, 9}, Left, {6, 8}},
      {{"AAAAAAAAAAAAAAA"}, {3, 9}, Right, {3, 9}},
      {{"B.", ".A", "B."}, {1, 8}, Left, {0, 9}},  // a tie across goes below
      {{"A.A", ".B."}, {1, 9}, Up, {0, 8}},        // or to the left
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextGroupToward(BoardFrom(c.picture), c.from, c.direction), c.to)
        << "from " << testing::PrintToString(c.from) << " " << testing::PrintToString(c.direction);
  }
}

TEST(NearestStone, StaysOnAStoneAndOtherwiseFindsTheClosest) {
  const struct {
    TPicture picture;
    TBoardPosition from;
    std::optional<TBoardPosition> to;
  } cases[] = {
      {Skyline, {3, 8}, TBoardPosition{3, 8}},
      {Skyline, {2, 5}, TBoardPosition{2, 7}},  // the column's new top
      {Skyline, {5, 9}, TBoardPosition{4, 9}},  // a tie goes left
      {Skyline, {1, 7}, TBoardPosition{1, 8}},  // or, before that, below
      {Skyline, {14, 0}, TBoardPosition{6, 9}},
      {{}, {0, 9}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestStone(BoardFrom(c.picture), c.from), c.to)
        << "from " << testing::PrintToString(c.from);
  }
}
