// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/icon_art.h"

#include <algorithm>
#include <cmath>

#include "tools/canvas.h"
#include "tools/outline.h"
#include "tools/stone_art.h"

namespace {

// Draws two pictures on a Canvas, each by painting a backdrop and then placing stones in their
// resting frame over it. Positions and sizes are fractions of the picture's size, so the layout
// scales with it. The backdrop has to come first, because later shapes are blended over earlier
// ones.
constexpr int RestingFrame = 0;

struct Rgb {
  double r;
  double g;
  double b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A rounded board filling the square canvas but for `margin`, shaded from `top` to `bottom`.
void PaintBoard(Canvas& canvas, double margin, double cornerRadius, Rgb top, Rgb bottom) {
  // The radius is taken off as well, since the rounding reaches out beyond these corners: for size
  // 100, margin 3 and radius 20, half is 27, and 27 + 20 = 47 stops 3 short of the edge.
  const double half = canvas.Width() / 2.0 - margin - cornerRadius;
  const Outline board({{-half, -half}, {half, -half}, {half, half}, {-half, half}}, cornerRadius);
  for (int y = 0; y < canvas.Height(); ++y) {
    const Rgb c = Mix(top, bottom, (y + 0.5) / canvas.Height());
    for (int x = 0; x < canvas.Width(); ++x) {
      const Vec2 p{x + 0.5 - canvas.Width() / 2.0, y + 0.5 - canvas.Height() / 2.0};
      // Smooths the edge over one pixel: a centre right on the outline gets 0.5, one half a pixel
      // outside gets 0.
      const double coverage = std::clamp(0.5 - board.Distance(p), 0.0, 1.0);
      // BlendOver expects premultiplied colour, hence the products.
      canvas.BlendOver(x, y, {c.r * coverage, c.g * coverage, c.b * coverage, coverage});
    }
  }
}

// Dark in the corners of the square canvas, a little lighter where the stones lie.
void PaintGround(Canvas& canvas) {
  const double half = canvas.Width() / 2.0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const double distance = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
      // The distance is 1 at the middle of a side but about 1.41 in a corner, so the blend must be
      // capped at 1.
      const Rgb c = Mix({0.13, 0.16, 0.26}, {0.02, 0.02, 0.04}, std::min(1.0, distance / 1.3));
      canvas.BlendOver(x, y, {c.r, c.g, c.b, 1});
    }
  }
}

}  // namespace

QImage DrawProgramIcon(int size) {
  const double n = size;
  Canvas icon(size, size, {});
  // The minimum margin of half a pixel takes over at small sizes: 0.03 * 16 is only 0.48.
  PaintBoard(icon, std::max(0.5, 0.03 * n), 0.2 * n, {0.19, 0.23, 0.29}, {0.07, 0.09, 0.12});
  const double stone = 0.46 * n;
  const double near = 0.04 * n;
  // near + stone = 0.5 n, so neighbouring stones meet without a gap, and far + stone = 0.96 n
  // leaves the same margin as near.
  const double far = 0.5 * n;
  PaintStone(icon, YellowDiamond, RestingFrame, far, near, stone);
  PaintStone(icon, RedCircle, RestingFrame, near, near, stone);
  PaintStone(icon, RedCircle, RestingFrame, near, far, stone);
  PaintStone(icon, RedCircle, RestingFrame, far, far, stone);
  return icon.ToImage();
}

QImage DrawAboutPicture(int size) {
  const double n = size;
  Canvas picture(size, size, {});
  PaintGround(picture);
  const double stone = 0.56 * n;
  PaintStone(picture, BlueSquare, RestingFrame, -0.01 * n, 0.45 * n, stone);
  PaintStone(picture, CyanHexagon, RestingFrame, 0.45 * n, 0.45 * n, stone);
  // Painted last to lie over the other two, as stones of 0.56 n are wider than their spacing.
  PaintStone(picture, GreenTriangle, RestingFrame, 0.22 * n, 0.03 * n, stone);
  return picture.ToImage();
}
