// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_geometry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks the conversion of pixels to board positions, which comes in two forms, and the numbering
// of positions. The table pins where the two part: at (40, 40) PointedPosition still gives (0, 0)
// while TileAt gives (1, 1), and at (600, 400) only PointedPosition has an answer. The second test
// takes each index to its position and back, and through the tile's centre and corner.
struct TPixelCase {
  TPixel pixel;
  std::optional<TBoardPosition> pointed;  // by the tick's hit test
  std::optional<TBoardPosition> tile;     // whose drawn tile holds the pixel
};

TEST(BoardGeometry, PointedPositionIsOnePixelOffTheTilesAndTileAtIsNot) {
  const TPixelCase cases[] = {
      {{0, 0}, TBoardPosition{0, 0}, TBoardPosition{0, 0}},
      {{1, 1}, TBoardPosition{0, 0}, TBoardPosition{0, 0}},
      {{40, 40}, TBoardPosition{0, 0}, TBoardPosition{1, 1}},
      {{41, 81}, TBoardPosition{1, 2}, TBoardPosition{1, 2}},
      {{600, 400}, TBoardPosition{14, 9}, std::nullopt},
      {{599, 399}, TBoardPosition{14, 9}, TBoardPosition{14, 9}},
      {{601, 10}, std::nullopt, std::nullopt},
      {{10, 401}, std::nullopt, std::nullopt},
      {{-1, 10}, std::nullopt, std::nullopt},
      {{10, -1}, std::nullopt, std::nullopt},
  };
  for (const TPixelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.pixel.X << ", y " << c.pixel.Y);
    EXPECT_EQ(PointedPosition(c.pixel), c.pointed);
    EXPECT_EQ(TileAt(c.pixel), c.tile);
  }
}

TEST(BoardGeometry, EveryPositionIsHitAtItsCentreAndCountedOnce) {
  for (int index = 0; index < CellCount; ++index) {
    const TBoardPosition at = CellAtIndex(index);
    // An ASSERT, since the checks below mean little once the index fails to come back.
    ASSERT_EQ(CellIndex(at), index);
    EXPECT_EQ(PointedPosition(TileCentre(at)), at);
    EXPECT_EQ(TileAt(TileCorner(at)), at);
  }
  EXPECT_EQ(CellAtIndex(BoardWidth), (TBoardPosition{0, 1})) << "row by row";
}

}  // namespace
