// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Shapes are blended as premultiplied doubles, and only ToImage turns the result into straight
// 8-bit values, so overlapping shapes add no rounding steps in between.
int ToByte(double channel) {
  return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

QRgb ToStraightArgb(Rgba c) {
  // Without alpha there is no colour to recover, and the divisions below would be by zero.
  if (c.a <= 0) return qRgba(0, 0, 0, 0);
  // Format_ARGB32 is not premultiplied: red 0.25 at alpha 0.5 becomes 0.5, stored as 128.
  return qRgba(ToByte(c.r / c.a), ToByte(c.g / c.a), ToByte(c.b / c.a), ToByte(c.a));
}

}  // namespace

Canvas::Canvas(int width, int height, Rgba background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {}

void Canvas::BlendOver(int x, int y, Rgba colour) {
  Rgba& pixel = pixels_[Index(x, y)];
  const double keep = 1 - colour.a;
  pixel = {colour.r + pixel.r * keep, colour.g + pixel.g * keep, colour.b + pixel.b * keep,
           colour.a + pixel.a * keep};
}

QImage Canvas::ToImage() const {
  QImage image(width_, height_, QImage::Format_ARGB32);
  for (int y = 0; y < height_; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width_; ++x) line[x] = ToStraightArgb(At(x, y));
  }
  return image;
}
