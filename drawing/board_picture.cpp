// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/board_picture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Draws the board, its moving stones and the score table into one off-screen image by writing
// 32-bit pixels directly. The tile sheet is converted once to the back buffer's format, so a tile
// can be copied row by row without converting pixels. Each public drawing step changes the buffer,
// records the changed region and only then presents, so the callback finds both up to date.
constexpr qsizetype TileRowBytes = TileSize * sizeof(QRgb);
constexpr QRgb Black = 0xFF000000;

QImage CheckedTileSheet(QImage sheet) {
  // A null image measures 0 x 0, so a sheet that failed to load is refused here too.
  if (sheet.width() < TileSheetMinWidth || sheet.height() < TileSheetMinHeight) {
    throw std::invalid_argument("the tile sheet is " + std::to_string(sheet.width()) + " x " +
                                std::to_string(sheet.height()) + " pixels, too small");
  }
  return sheet.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TBoardPicture::TBoardPicture(QImage tileSheet, std::function<void()> present)
    : backBuffer_(Width, Height, QImage::Format_RGB32),
      tileSheet_(CheckedTileSheet(std::move(tileSheet))),
      present_(std::move(present)) {
  // A new QImage holds uninitialised pixels until it is filled.
  backBuffer_.fill(Black);
}

void TBoardPicture::DrawBoard(const TBoard& board) {
  // Each pixel is written once, with its tile or black, rather than cleared first.
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      const TCell& cell = board[col][row];
      if (cell.HasStone()) {
        DrawTile(col, row, cell);
      } else {
        FillBlack(QRect(col * TileSize, row * TileSize, TileSize, TileSize));
      }
    }
  }
  // The picture is one pixel wider and higher than the tiles, and the loop above does not reach
  // that edge.
  FillBlack(QRect(BoardWidth * TileSize, 0, 1, Height));
  FillBlack(QRect(0, BoardHeight * TileSize, Width, 1));
  changed_ = backBuffer_.rect();
  Present();
}

void TBoardPicture::AnimateSelection(TBoard& board) {
  changed_ = QRegion();
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      TCell& cell = board[col][row];
      if (cell.HasStone() && cell.Selected) {
        // The frame is kept in the cell, so the board must be writable, and the step comes before
        // the drawing to show the new frame. With no stone marked the region stays empty, yet the
        // picture is still presented.
        cell.NextFrame();
        DrawTile(col, row, cell);
        changed_ += QRect(col * TileSize, row * TileSize, TileSize, TileSize);
      }
    }
  }
  Present();
}

void TBoardPicture::DrawScores(const TScoreList& scores) {
  scoreInk_.Stamp(scores, backBuffer_);
  changed_ = backBuffer_.rect();
  Present();
}

void TBoardPicture::Present() const {
  // Calling an empty std::function would throw.
  if (present_) present_();
}

void TBoardPicture::FillBlack(const QRect& rect) {
  // QRect's bottom() is the last row inside, hence <=. Nothing is clipped, so the rectangle must
  // lie within the picture.
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(backBuffer_.scanLine(y));
    std::fill_n(line + rect.left(), rect.width(), Black);
  }
}

void TBoardPicture::DrawTile(int col, int row, const TCell& cell) {
  // Frames run across the sheet and colours down it: colour 2, frame 3 starts at 3 * TileSize, 2 *
  // TileSize.
  const int sourceX = cell.Frame * TileSize;
  const int sourceY = cell.Color * TileSize;
  // Cells come from the game rules; a frame or colour outside the sheet must not read past it.
  if (cell.Frame < 0 || cell.Color < 0 || sourceX + TileSize > tileSheet_.width() ||
      sourceY + TileSize > tileSheet_.height()) {
    throw std::out_of_range("no tile for colour " + std::to_string(cell.Color) + ", frame " +
                            std::to_string(cell.Frame));
  }
  // The two images differ in width, so each steps by its own stride.
  const qsizetype sourceStride = tileSheet_.bytesPerLine();
  const qsizetype targetStride = backBuffer_.bytesPerLine();
  const uchar* source = tileSheet_.constScanLine(sourceY) + sourceX * sizeof(QRgb);
  uchar* target = backBuffer_.scanLine(row * TileSize) + col * TileRowBytes;
  for (int y = 0; y < TileSize; ++y) {
    std::memcpy(target + y * targetStride, source + y * sourceStride, TileRowBytes);
  }
}
