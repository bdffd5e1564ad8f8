// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/board_reading.h"

#include <optional>
#include <string>
#include <vector>

#include "drawing/tile_sheet.h"
#include "game/board.h"
#include "tests/support/board_text.h"

namespace {

// Turns a screenshot back into board text by comparing pixels. DescribeBoard cuts the sheet into
// one picture for each colour and frame, copies every board square out of the screenshot and looks
// for a picture with the same pixels. The findings go into a TBoard and a parallel grid of unknown
// flags, which PictureOf and BoardText then write out. Both images are converted to Format_RGB32
// first, so like is compared with like.
struct TTile {
  int Color;
  int Frame;
  QImage Picture;
};

// A colour is a row of the sheet and a frame a column: colour 2, frame 3 is cut at x = 3 *
// TileSize, y = 2 * TileSize.
std::vector<TTile> CutTiles(const QImage& sheet) {
  std::vector<TTile> tiles;
  for (int color = 0; color < SheetColors; ++color)
    for (int frame = 0; frame < FrameCount; ++frame)
      tiles.push_back(
          {color, frame, sheet.copy(frame * TileSize, color * TileSize, TileSize, TileSize)});
  return tiles;
}

// Pixels only: QImage::operator== also compares the colour space, which a screenshot's PNG
// names and the sheet does not.
bool SamePixels(const QImage& a, const QImage& b) {
  for (int y = 0; y < TileSize; ++y)
    for (int x = 0; x < TileSize; ++x)
      if ((a.pixel(x, y) & RGB_MASK) != (b.pixel(x, y) & RGB_MASK)) return false;
  return true;
}

bool IsBlack(const QImage& square) {
  for (int y = 0; y < TileSize; ++y)
    for (int x = 0; x < TileSize; ++x)
      if ((square.pixel(x, y) & RGB_MASK) != 0) return false;
  return true;
}

// The stone the square shows, empty where it is black; nullopt where it is neither.
std::optional<TCell> ReadSquare(const QImage& square, const std::vector<TTile>& tiles) {
  // Tiles are tried before black, and the first match wins.
  for (const TTile& tile : tiles)
    if (SamePixels(square, tile.Picture)) return TCell{tile.Color, tile.Frame, false};
  if (IsBlack(square)) return TCell{EmptyColor, 0, false};
  return std::nullopt;
}

}  // namespace

std::string DescribeBoard(const QImage& screenshot, QPoint boardOrigin, const QImage& tileSheet) {
  const QImage screen = screenshot.convertToFormat(QImage::Format_RGB32);
  const std::vector<TTile> tiles = CutTiles(tileSheet.convertToFormat(QImage::Format_RGB32));
  TBoard board;
  TSquareFlags unknown{};
  for (int row = 0; row < BoardHeight; ++row)
    for (int col = 0; col < BoardWidth; ++col) {
      const TPixel tile = TileCorner({col, row});
      const QPoint corner = boardOrigin + QPoint(tile.X, tile.Y);
      // QImage::copy fills whatever lies outside the screenshot with zero pixels, so a square
      // beyond its edge reads as empty.
      const std::optional<TCell> cell =
          ReadSquare(screen.copy(corner.x(), corner.y(), TileSize, TileSize), tiles);
      // The cell of an unknown square is only a placeholder; PictureOf checks the flag first and
      // writes '?'.
      unknown[col][row] = !cell;
      board[col][row] = cell.value_or(TCell{EmptyColor, 0, false});
    }
  return BoardText(PictureOf(board, {.Marks = false, .Frames = true}, unknown));
}
