// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/board.h"

enum class TDirection { Left, Right, Up, Down };

// The stone nearest to `from` that lies that way outside `from`'s own group (a group of one
// included), so each move reaches another group: the nearest column (or row) holding such a
// stone, and in it the one closest to `from`'s row (or column). Empty positions are skipped;
// with no such stone that way the result is `from` itself.
TBoardPosition NextGroupToward(const TBoard& board, TBoardPosition from, TDirection direction);

// `from` if it holds a stone, else the stone at the shortest distance; nullopt on an empty board.
std::optional<TBoardPosition> NearestStone(const TBoard& board, TBoardPosition from);
