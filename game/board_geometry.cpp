// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_geometry.h"

// Turns pixels of the board area into positions. PointedPosition takes one pixel off first: x = 40
// still gives column 0, 41 gives column 1 and 600 column 14.
std::optional<TBoardPosition> PointedPosition(TPixel pixel) {
  if (pixel.X < 0 || pixel.X >= BoardPixelWidth || pixel.Y < 0 || pixel.Y >= BoardPixelHeight)
    return std::nullopt;
  return TBoardPosition{(pixel.X - 1) / TileSize, (pixel.Y - 1) / TileSize};
}

std::optional<TBoardPosition> TileAt(TPixel pixel) {
  if (pixel.X < 0 || pixel.Y < 0) return std::nullopt;
  const TBoardPosition at{pixel.X / TileSize, pixel.Y / TileSize};
  if (!OnBoard(at)) return std::nullopt;
  return at;
}
