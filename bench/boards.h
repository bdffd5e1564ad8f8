// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

// Boards the benchmarks play on, each in colours 0..2.

// No two edge neighbours share a colour: every group is a single stone.
TBoard SingleStonesBoard();

TBoard OneColourBoard();

// Colour 0 fills columns 0..4 and the bottom half of every other column, the rest are single
// stones of colours 1 and 2: taking colour 0 away empties five columns and leaves every other
// stone half a board above the bottom.
TBoard LargeGroupBoard();
inline constexpr int LargeGroupSize = 5 * BoardHeight + (BoardWidth - 5) * BoardHeight / 2;

// A block of 5 x 4 stones of colour 0 in the top-left corner among single stones.
TBoard TwentyStoneGroupBoard();
inline constexpr int GroupCol = 2;  // a position inside the block
inline constexpr int GroupRow = 1;
inline constexpr int GroupSize = 20;
