// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "drawing/tile_sheet.h"
#include "game/cell.h"
#include "tests/assets/header_reader.h"
#include "tests/support/file_bytes.h"

namespace {

// Checks the tile sheet, a picture with one row for each look and one column for each frame. The
// first test reads the bitmap's header as bytes; the others measure tiles that Tile cuts from
// Sheet, which is decoded once and shared. StoneMask parts the stone from the dark background, and
// MaskDifference, MeanGrey and GreyChange turn tiles into numbers that the tests hold against
// limits. Tests on tiles assert the sheet's size first, because Tile doesn't check that its cut
// lies inside the picture.
constexpr int SheetWidth = FrameCount * TileSize;
constexpr int SheetHeight = SheetColors * TileSize;

const QImage& Sheet() {
  static const QImage sheet =
      QImageReader(QString(BOLVANE_TILE_SHEET_FILE)).read().convertToFormat(QImage::Format_RGB32);
  return sheet;
}

QImage Tile(int look, int frame) {
  return Sheet().copy(frame * TileSize, look * TileSize, TileSize, TileSize);
}

// The brightest channel decides: a red of 33 alone makes a stone pixel, while 32 in all three
// channels is still background.
bool IsStonePixel(QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 32; }

using Mask = std::vector<bool>;

Mask StoneMask(const QImage& tile) {
  Mask mask;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) mask.push_back(IsStonePixel(tile.pixel(x, y)));
  }
  return mask;
}

// Pixels covered by one mask only, as a share of the pixels covered by either.
double MaskDifference(const Mask& a, const Mask& b) {
  int either = 0;
  int one = 0;
  // The indexes of `a` are used for `b` too, so both masks must come from tiles of the same size.
  for (std::size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  // Two empty masks count as equal. With 100 pixels covered by either and 12 by one only, the
  // result is 0.12.
  return either == 0 ? 0 : static_cast<double>(one) / either;
}

double MeanGrey(const QImage& tile) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      // Background is left out, so a small stone doesn't count as darker for the black around it.
      if (!IsStonePixel(tile.pixel(x, y))) continue;
      sum += qGray(tile.pixel(x, y));
      ++count;
    }
  }
  return count == 0 ? 0 : sum / count;
}

// Mean change of grey per pixel of the stone in `a`.
double GreyChange(const QImage& a, const QImage& b) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // Only `a` decides which pixels count, so swapping the tiles can change the result.
      if (!IsStonePixel(a.pixel(x, y))) continue;
      sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
      ++count;
    }
  }
  return count == 0 ? 0 : sum / count;
}

TEST(TileSheetFile, IsAnUncompressed24BitBottomUpBitmapOfTheWholeSheet) {
  const QByteArray bytes = QByteArray::fromStdString(ReadBytes(BOLVANE_TILE_SHEET_FILE));
  const HeaderReader header(bytes);
  // Bitmap rows are padded to a multiple of 4 bytes: 10 pixels take 30 bytes, and (30 + 3) / 4 * 4
  // makes that 32.
  const std::uint32_t rowBytes = (SheetWidth * 3 + 3) / 4 * 4;
  ASSERT_EQ(header.Tag(0, 2), "BM");
  EXPECT_EQ(header.U32(2), static_cast<std::size_t>(bytes.size()));
  EXPECT_EQ(header.U32(14), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(header.I32(18), SheetWidth);
  EXPECT_EQ(header.I32(22), SheetHeight);  // positive height: bottom-up rows
  EXPECT_EQ(header.U16(26), 1u);
  EXPECT_EQ(header.U16(28), 24u);
  EXPECT_EQ(header.U32(30), 0u);  // BI_RGB
  // The field at 10 tells where the pixels start; from there the padded rows must fill the file
  // exactly to its end.
  EXPECT_EQ(header.U32(10) + rowBytes * SheetHeight, static_cast<std::size_t>(bytes.size()));

  QImageReader reader(QString(BOLVANE_TILE_SHEET_FILE));
  EXPECT_EQ(reader.format(), "bmp");
  EXPECT_EQ(reader.size(), QSize(SheetWidth, SheetHeight));
  EXPECT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();
}

TEST(TileSheet, EveryPairOfLooksDiffersInShapeAndInGreyscale) {
  ASSERT_EQ(Sheet().size(), QSize(SheetWidth, SheetHeight));
  for (int a = 0; a < SheetColors; ++a) {
    for (int b = a + 1; b < SheetColors; ++b) {
      SCOPED_TRACE(testing::Message() << "looks " << a << " and " << b);
      EXPECT_GE(MaskDifference(StoneMask(Tile(a, 0)), StoneMask(Tile(b, 0))), 0.12);
      EXPECT_GE(std::abs(MeanGrey(Tile(a, 0)) - MeanGrey(Tile(b, 0))), 10);
    }
  }
}

TEST(TileSheet, EachFrameMovesTheLightOnTheSameStone) {
  ASSERT_EQ(Sheet().size(), QSize(SheetWidth, SheetHeight));
  for (int look = 0; look < SheetColors; ++look) {
    const QImage resting = Tile(look, 0);
    for (int frame = 0; frame < FrameCount; ++frame) {
      SCOPED_TRACE(testing::Message() << "look " << look << ", frame " << frame);
      const QImage tile = Tile(look, frame);
      // The remainder brings the last frame round to frame 0, so that step has to change the light
      // too.
      const QImage next = Tile(look, (frame + 1) % FrameCount);
      EXPECT_LE(MaskDifference(StoneMask(tile), StoneMask(resting)), 0.06);
      EXPECT_LE(std::abs(MeanGrey(tile) - MeanGrey(resting)), 4);
      EXPECT_GE(GreyChange(tile, next), 4);
    }
  }
}

TEST(TileSheet, StonesStandOnBlackClearOfTheTileEdges) {
  ASSERT_EQ(Sheet().size(), QSize(SheetWidth, SheetHeight));
  for (int look = 0; look < SheetColors; ++look) {
    for (int frame = 0; frame < FrameCount; ++frame) {
      const QImage tile = Tile(look, frame);
      const int last = TileSize - 1;
      for (int i = 0; i < TileSize; ++i) {
        for (const QRgb edge :
             {tile.pixel(i, 0), tile.pixel(i, last), tile.pixel(0, i), tile.pixel(last, i)}) {
          // Rebuilding the colour sets its alpha to 255, so only red, green and blue are compared.
          // Even a channel of 1 fails here, though IsStonePixel would take it for background.
          ASSERT_EQ(qRgb(qRed(edge), qGreen(edge), qBlue(edge)), qRgb(0, 0, 0))
              << "look " << look << ", frame " << frame << ", edge pixel " << i;
        }
      }
    }
  }
}

}  // namespace
