// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/deal.h"
#include "tests/support/board_text.h"

namespace {

// Checks the choice of a palette and the dealing of a board from it. PickColors is sampled many
// times for distinct colours in range; DealBoard is then compared with a palette drawn from a
// second generator of the same seed. The last tests follow the generator itself, which each deal
// takes by reference and advances, so the order of calls decides which board comes out.
std::set<int> AllSheetColors() {
  std::set<int> colors;
  for (int color = 0; color < SheetColors; ++color) colors.insert(color);
  return colors;
}

// No position here is fit to keep: all are empty, marked and on frame 7. A deal that skips a
// position or leaves one of the three fields alone therefore shows up.
TBoard LeftoverBoard() {
  TBoard board;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      board[col][row] = TCell{.Color = EmptyColor, .Frame = 7, .Selected = true};
    }
  }
  return board;
}

TBoard DealtBoard(TRandom& random) {
  TBoard board;
  DealBoard(board, random);
  return board;
}

}  // namespace

TEST(PickColors, ChoosesDistinctSheetColorsAndLeavesTheOtherSlotsUnused) {
  TRandom random(2024);
  std::set<int> seen;
  // Enough picks for each sheet colour to turn up at least once, which the comparison after the
  // loop relies on. The seed is fixed, so the outcome does not vary between runs.
  for (int pick = 0; pick < 500; ++pick) {
    const TPalette palette = PickColors(random);
    // A set drops duplicates, so its size equals NumColors only if the chosen slots are all
    // different.
    const std::set<int> chosen(palette.begin(), palette.begin() + NumColors);
    EXPECT_EQ(chosen.size(), static_cast<std::size_t>(NumColors));
    EXPECT_GE(*chosen.begin(), 0);
    EXPECT_LT(*chosen.rbegin(), SheetColors);
    EXPECT_TRUE(std::all_of(palette.begin() + NumColors, palette.end(),
                            [](int slot) { return slot == EmptyColor; }));
    seen.insert(chosen.begin(), chosen.end());
  }
  EXPECT_EQ(seen, AllSheetColors());
}

// A seeded generator starts every deal with the palette, so a twin with the same seed shows it.
TEST(DealBoard, FillsEveryPositionFromThePaletteAfresh) {
  std::set<int> seen;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    TRandom random(seed);
    TRandom twin(seed);
    TBoard board = LeftoverBoard();
    DealBoard(board, random);
    const TPalette palette = PickColors(twin);
    // The end of the used slots. A search that stops here has not found the colour, and the unused
    // slots behind it, which hold EmptyColor, never count as a match.
    const auto inPalette = palette.begin() + NumColors;
    for (int col = 0; col < BoardWidth; ++col) {
      for (int row = 0; row < BoardHeight; ++row) {
        const TCell& cell = board[col][row];
        ASSERT_NE(std::find(palette.begin(), inPalette, cell.Color), inPalette)
            << "seed " << seed << " at " << col << "," << row;
        ASSERT_EQ(cell.Frame, 0);
        ASSERT_FALSE(cell.Selected);
        seen.insert(cell.Color);
      }
    }
  }
  EXPECT_EQ(seen, AllSheetColors());
}

TEST(DealBoard, SeededGeneratorContinuesOneStreamAcrossDeals) {
  TRandom random(99);
  TRandom twin(99);
  const TPicture first = ColorsOf(DealtBoard(random));
  const TPicture second = ColorsOf(DealtBoard(random));
  // The twin's first deal matches the first board, not the second, so the second differs because
  // the stream moved on.
  EXPECT_EQ(ColorsOf(DealtBoard(twin)), first);
  EXPECT_NE(second, first);
}

// The generators get no seed here. Two deals from one and a first deal from another made right
// after it must all differ.
TEST(DealBoard, ClockSeededDealsInQuickSuccessionDiffer) {
  TRandom random;
  TRandom other;
  const TPicture first = ColorsOf(DealtBoard(random));
  const TPicture second = ColorsOf(DealtBoard(random));
  const TPicture third = ColorsOf(DealtBoard(other));
  EXPECT_NE(second, first);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
}
