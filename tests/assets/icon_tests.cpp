// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdlib>

namespace {

// Checks the icons built in as Qt resources: LoadResource decodes a picture by its path, and
// AboutIcon and ProgramIcon put the pixel size into that path. The tests look at size, palette and
// transparency, and at how far the two 32-pixel pictures differ. An icon that can't be read adds a
// failure but still comes back, as a null image.
QImage LoadResource(const QString& path) {
  QImageReader reader(path);
  QImage image = reader.read();
  EXPECT_FALSE(image.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
  return image;
}

QImage AboutIcon(int size) { return LoadResource(QString(":/icons/about-icon-%1.png").arg(size)); }

QImage ProgramIcon(int size) { return LoadResource(QString(":/icons/bolvane-%1.png").arg(size)); }

TEST(AboutIcon, ComesIn32And48PixelsWithAPaletteOfAtMost256Colours) {
  for (const int size : {32, 48}) {
    SCOPED_TRACE(size);
    const QImage icon = AboutIcon(size);
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 256);
    EXPECT_GE(icon.colorCount(), 16) << "a picture, not a flat square";
  }
}

TEST(AboutIcon, IsADifferentPictureFromTheProgramIcon) {
  const QImage about = AboutIcon(32).convertToFormat(QImage::Format_ARGB32);
  const QImage program = ProgramIcon(32).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(about.size(), program.size());
  int differing = 0;
  for (int y = 0; y < about.height(); ++y) {
    for (int x = 0; x < about.width(); ++x) {
      const QRgb a = about.pixel(x, y);
      const QRgb p = program.pixel(x, y);
      const int change = std::abs(qRed(a) - qRed(p)) + std::abs(qGreen(a) - qGreen(p)) +
                         std::abs(qBlue(a) - qBlue(p)) + std::abs(qAlpha(a) - qAlpha(p));
      // The comparison adds 0 or 1. A change of 12 in all four channels sums to 48 and doesn't
      // count; 13 in each does.
      differing += change > 48;
    }
  }
  // At 32 by 32 pixels, more than 341 of the 1024 must differ.
  EXPECT_GT(differing, about.width() * about.height() / 3);
}

TEST(ProgramIcon, EverySizeIsSquareOpaqueInTheMiddleAndClearInTheCorners) {
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage icon = ProgramIcon(size);
    // A wrong size ends the test, since the pixels below are read by position.
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
  }
}

}  // namespace
