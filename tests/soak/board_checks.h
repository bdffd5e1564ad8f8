// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bitset>

#include "game/board.h"

// Checks of a board worked out on their own, without the rules under test.

using TColorSet = std::bitset<SheetColors>;
using TColorCounts = std::array<int, SheetColors>;

// The colours of a dealt board: the palette every later stone must come from.
TColorSet ColorsOn(const TBoard& board);

TColorCounts CountColors(const TBoard& board);
int CountStones(const TBoard& board);

// No stone above an empty position, no empty column left of one with stones, and every stone
// of a colour in `palette`.
::testing::AssertionResult IsSettled(const TBoard& board, const TColorSet& palette);

// Whether any two edge neighbours hold stones of one colour, that is whether a move is left.
bool HasMoveLeft(const TBoard& board);

// The stones joined to (col, row) through same-coloured edge neighbours, itself included.
int GroupSize(const TBoard& board, int col, int row);
