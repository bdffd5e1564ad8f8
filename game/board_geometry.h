// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/board.h"

// Where the board's positions lie in the board area's pixels, as they are drawn and hit.

inline constexpr int TileSize = 40;
// The tiles and a black line right of them and below them.
inline constexpr int BoardPixelWidth = BoardWidth * TileSize + 1;
inline constexpr int BoardPixelHeight = BoardHeight * TileSize + 1;
inline constexpr int CellCount = BoardWidth * BoardHeight;

struct TPixel {
  int X = 0;
  int Y = 0;
};

// Row by row, as a table's cells are counted.
constexpr int CellIndex(TBoardPosition at) { return at.Row * BoardWidth + at.Col; }
constexpr TBoardPosition CellAtIndex(int index) { return {index % BoardWidth, index / BoardWidth}; }

constexpr TPixel TileCorner(TBoardPosition at) { return {at.Col * TileSize, at.Row * TileSize}; }
constexpr TPixel TileCentre(TBoardPosition at) {
  return {at.Col * TileSize + TileSize / 2, at.Row * TileSize + TileSize / 2};
}

// The position a pointer at `pixel` of the board area points at, as the game's tick takes it:
// one pixel off the drawn tiles, truncating toward zero, so x = 0 still gives column 0. None
// outside the board area.
std::optional<TBoardPosition> PointedPosition(TPixel pixel);

// The position whose drawn tile holds `pixel`; none off the tiles.
std::optional<TBoardPosition> TileAt(TPixel pixel);
