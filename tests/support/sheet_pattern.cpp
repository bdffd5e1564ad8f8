// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sheet_pattern.h"

// Builds test sheets whose colours are computed from each pixel's position.
QImage MakeTileSheet(int width, int height) {
  QImage sheet(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Blue carries the bits of x and y above the low eight: x = 256 gives 16, y = 256 gives 1.
      sheet.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) << 4 | (y >> 8)));
    }
  }
  return sheet;
}

QImage MakeIndexedTileSheet(int width, int height) {
  QImage sheet(width, height, QImage::Format_Indexed8);
  QList<QRgb> palette;
  for (int i = 0; i < 256; ++i) palette.append(qRgb(i, 255 - i, (i * 37) & 0xFF));
  sheet.setColorTable(palette);
  for (int y = 0; y < height; ++y) {
    // Indices change every three pixels, which gives run-length coding short runs.
    for (int x = 0; x < width; ++x) sheet.setPixel(x, y, (x / 3 + 7 * y) % 256);
  }
  return sheet;
}
