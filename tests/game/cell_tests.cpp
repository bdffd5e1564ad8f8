// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/cell.h"

// Steps one cell at a time through NextFrame: a selected cell moves on by one and goes from 14
// back to 0, an unselected one keeps its frame, and colour and mark stay put.
TEST(Cell, NextFrameAdvancesOnlySelectedCellsAndWraps) {
  const struct {
    int frame;
    bool selected;
    int expected;
  } cases[] = {
      {0, true, 1}, {13, true, 14}, {14, true, 0}, {0, false, 0}, {14, false, 14},
  };
  for (const auto& c : cases) {
    TCell cell{.Color = 2, .Frame = c.frame, .Selected = c.selected};
    cell.NextFrame();
    EXPECT_EQ(cell.Frame, c.expected) << "frame " << c.frame << ", selected " << c.selected;
    EXPECT_EQ(cell.Color, 2);
    EXPECT_EQ(cell.Selected, c.selected);
  }
}
