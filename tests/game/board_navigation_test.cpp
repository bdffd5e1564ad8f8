#include "game/board_navigation.h"

#include <gtest/gtest.h>

#include <optional>

#include "text_board.h"

// Where gtest and the messages look for it.
static std::ostream& operator<<(std::ostream& out, TBoardPosition p) {
  return out << "(" << p.Col << ", " << p.Row << ")";
}

namespace {

// Column 5 is empty; columns of different heights, as after a few moves.
const TPicture Skyline = {
    "A......",  //
    "A.B....",  //
    "AABB...",  //
    "AABBA.C",  //
};

}  // namespace

TEST(NearestStoneToward, MovesToTheNearestStoneThatWaySkippingEmptyPositions) {
  using enum TDirection;
  const struct {
    TPicture picture;
    TBoardPosition from;
    TDirection direction;
    TBoardPosition to;
  } cases[] = {
      {Skyline, {0, 9}, Right, {1, 9}},
      {Skyline, {4, 9}, Right, {6, 9}},  // over the empty column
      {Skyline, {0, 6}, Right, {1, 8}},  // the next column's closest stone
      {Skyline, {2, 7}, Left, {1, 8}},
      {Skyline, {3, 8}, Down, {3, 9}},
      {Skyline, {0, 8}, Up, {0, 7}},
      {Skyline, {2, 7}, Up, {0, 6}},     // the next row up with a stone
      {Skyline, {6, 9}, Right, {6, 9}},  // nothing to the right
      {Skyline, {4, 9}, Up, {3, 8}},
      {Skyline, {0, 9}, Left, {0, 9}},  // at the edge
      {Skyline, {3, 9}, Down, {3, 9}},
      {Skyline, {0, 6}, Up, {0, 6}},
      {{"B.", ".A", "B."}, {1, 8}, Left, {0, 9}},  // a tie across goes below
      {{"A.A", ".B."}, {1, 9}, Up, {0, 8}},        // or to the left
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestStoneToward(BoardFrom(c.picture), c.from, c.direction), c.to)
        << "from " << c.from << " direction " << static_cast<int>(c.direction);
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
    EXPECT_EQ(NearestStone(BoardFrom(c.picture), c.from), c.to) << "from " << c.from;
  }
}
