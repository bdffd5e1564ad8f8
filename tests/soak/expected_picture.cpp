/*
 * Paints the expected board picture afresh from the cells and the sheet.
 */
#include "expected_picture.h"

#include <QPainter>

#include "drawing/board_picture.h"

QImage ExpectedPicture(const TBoard& board, const QImage& sheet) {
  QImage picture(TBoardPicture::Width, TBoardPicture::Height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const TCell& cell = board[col][row];
      if (!cell.HasStone()) continue;
      // Frames run across the sheet and colours down it: frame 2 of colour 1 starts at (2 *
      // TileSize, TileSize).
      painter.drawImage(QPoint(col * TileSize, row * TileSize), sheet,
                        QRect(cell.Frame * TileSize, cell.Color * TileSize, TileSize, TileSize));
    }
  return picture;
}
