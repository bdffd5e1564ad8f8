// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/bmp_writer.h"

namespace {

// BMP numbers are little-endian: 0x1234 is written as 34 12, whatever the byte order of the
// machine.
void AppendU16(QByteArray& bytes, std::uint16_t value) {
  bytes.append(static_cast<char>(value & 0xFF));
  bytes.append(static_cast<char>(value >> 8));
}

void AppendU32(QByteArray& bytes, std::uint32_t value) {
  AppendU16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
  AppendU16(bytes, static_cast<std::uint16_t>(value >> 16));
}

bool IsIndexed(BmpLayout layout) {
  return layout == BmpLayout::Indexed8 || layout == BmpLayout::Rle8;
}

int BitCount(BmpLayout layout) {
  switch (layout) {
    case BmpLayout::Rgb24:
    case BmpLayout::Rgb24TopDown:
      return 24;
    case BmpLayout::Rgb32:
      return 32;
    default:
      return 8;
  }
}

// Pixels go out as blue, green, red, and each row is filled up to a multiple of 4 bytes: 3 pixels
// of 24 bits make 9 bytes and gain 3 zeros. Rows of 32-bit pixels need no filler.
void AppendRgbRow(QByteArray& pixels, const QImage& image, int y, int bitCount) {
  const qsizetype start = pixels.size();
  for (int x = 0; x < image.width(); ++x) {
    const QRgb rgb = image.pixel(x, y);
    pixels.append(static_cast<char>(qBlue(rgb)));
    pixels.append(static_cast<char>(qGreen(rgb)));
    pixels.append(static_cast<char>(qRed(rgb)));
    if (bitCount == 32) pixels.append('\0');
  }
  while ((pixels.size() - start) % 4 != 0) pixels.append('\0');
}

void AppendIndexRow(QByteArray& pixels, const QImage& image, int y) {
  const qsizetype start = pixels.size();
  // Copies the scan line as it is, so the image must hold one byte per pixel. Only the width is
  // taken, as Qt's own row padding may hold anything.
  pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
  while ((pixels.size() - start) % 4 != 0) pixels.append('\0');
}

// Encoded runs only, one end-of-line marker per row and the end-of-bitmap marker at the end.
void AppendRle8Row(QByteArray& pixels, const QImage& image, int y) {
  const uchar* row = image.constScanLine(y);
  // Each run becomes a count and a colour index. The count is one byte, so 300 equal pixels are
  // split into runs of 255 and 45. It is never 0, which would start an escape code such as the
  // end-of-line marker.
  for (int x = 0; x < image.width();) {
    int run = 1;
    while (x + run < image.width() && run < 255 && row[x + run] == row[x]) ++run;
    pixels.append(static_cast<char>(run));
    pixels.append(static_cast<char>(row[x]));
    x += run;
  }
  AppendU16(pixels, 0);
}

QByteArray PixelData(const QImage& image, BmpLayout layout) {
  QByteArray pixels;
  for (int i = 0; i < image.height(); ++i) {
    // BMP rows run from the bottom up unless the height is negative, so only the top-down layout
    // keeps the image's order.
    const int y = layout == BmpLayout::Rgb24TopDown ? i : image.height() - 1 - i;
    switch (layout) {
      case BmpLayout::Indexed8:
        AppendIndexRow(pixels, image, y);
        break;
      case BmpLayout::Rle8:
        AppendRle8Row(pixels, image, y);
        break;
      default:
        AppendRgbRow(pixels, image, y, BitCount(layout));
    }
  }
  // Written low byte first as 00 01, the end-of-bitmap code.
  if (layout == BmpLayout::Rle8) AppendU16(pixels, 0x0100);
  return pixels;
}

QByteArray Palette(const QImage& image) {
  QByteArray palette;
  // The mask clears the alpha byte, and the little-endian order then gives blue, green, red, 0, as
  // a palette entry requires.
  for (const QRgb rgb : image.colorTable()) AppendU32(palette, rgb & 0xFFFFFF);
  return palette;
}

}  // namespace

// Palette and pixels are built first because the header records their sizes. The image must
// already suit the layout: the indexed ones read its colour table and raw index bytes.
QByteArray EncodeBmp(const QImage& image, BmpLayout layout) {
  const QByteArray palette = IsIndexed(layout) ? Palette(image) : QByteArray();
  const QByteArray pixels = PixelData(image, layout);
  // A 14-byte file header and a 40-byte info header come before the palette. With 256 colours the
  // pixels start at 14 + 40 + 1024 = 1078.
  const std::uint32_t pixelOffset = 14 + 40 + static_cast<std::uint32_t>(palette.size());
  // A negative height marks rows stored from the top down; the cast below keeps its two's
  // complement bits.
  const int height = layout == BmpLayout::Rgb24TopDown ? -image.height() : image.height();

  QByteArray bytes("BM");
  AppendU32(bytes, pixelOffset + static_cast<std::uint32_t>(pixels.size()));
  AppendU32(bytes, 0);
  AppendU32(bytes, pixelOffset);
  AppendU32(bytes, 40);
  AppendU32(bytes, static_cast<std::uint32_t>(image.width()));
  AppendU32(bytes, static_cast<std::uint32_t>(height));
  AppendU16(bytes, 1);
  AppendU16(bytes, static_cast<std::uint16_t>(BitCount(layout)));
  // Compression 1 means 8-bit run-length encoding, 0 means plain rows.
  AppendU32(bytes, layout == BmpLayout::Rle8 ? 1 : 0);
  AppendU32(bytes, static_cast<std::uint32_t>(pixels.size()));
  AppendU32(bytes, 2835);
  AppendU32(bytes, 2835);
  AppendU32(bytes, static_cast<std::uint32_t>(image.colorCount()));
  AppendU32(bytes, 0);
  return bytes + palette + pixels;
}

// Overwrites four bytes in place, lowest first, so offset + 3 must lie inside the array.
void PatchU32(QByteArray& bytes, int offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}
