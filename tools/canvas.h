// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

// A colour with premultiplied alpha, every channel in 0..1.
struct Rgba {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 0;
};

// A picture in floating point that shapes are blended onto before it is stored in 8 bits.
class Canvas {
 public:
  Canvas(int width, int height, Rgba background);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba At(int x, int y) const { return pixels_[Index(x, y)]; }

  // Puts `colour` (premultiplied) over the pixel at (x, y).
  void BlendOver(int x, int y, Rgba colour);
  // Format_ARGB32, rounded to the nearest 8-bit value.
  QImage ToImage() const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};
