// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/expected_picture.h"

#include <QPainter>

#include "drawing/board_picture.h"

// Builds a reference board image with plain QPainter calls. ExpectedPicture fills it with black
// and calls DrawExpectedTile for the cells that hold a stone, so empty squares stay black.
QImage ExpectedPicture(const TBoard& board, const QImage& sheet) {
  QImage picture(TBoardPicture::Width, TBoardPicture::Height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row)
      if (board[col][row].HasStone()) DrawExpectedTile(picture, sheet, col, row, board[col][row]);
  return picture;
}

void DrawExpectedTile(QImage& picture, const QImage& sheet, int col, int row, const TCell& cell) {
  QPainter painter(&picture);
  // Source mode replaces the old pixels instead of blending, so nothing of a tile drawn there
  // earlier shows through.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const TPixel corner = TileCorner({col, row});
  painter.drawImage(QPoint(corner.X, corner.Y), sheet,
                    QRect(cell.Frame * TileSize, cell.Color * TileSize, TileSize, TileSize));
}
