// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/stone_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "game/cell.h"
#include "tools/outline.h"

namespace {

// Stones are designed in a 40 x 40 box around its centre.
constexpr double DesignSize = 40;
// Depth, in design units, over which the rim's slope falls to nothing.
constexpr double BevelWidth = 6;
// Sideways tilt for each design unit from the centre: 10 units out add 0.18.
constexpr double DomeTilt = 0.018;
constexpr double LightElevation = 36 * std::numbers::pi / 180;
// y grows downwards, so a negative angle points up and this one to the upper left.
constexpr double RestingLightAngle = -135 * std::numbers::pi / 180;

struct Vec3 {
  double x;
  double y;
  double z;
};

Vec3 Normalized(Vec3 v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / length, v.y / length, v.z / length};
}

double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct LinearRgb {
  double r;
  double g;
  double b;
};

// Light is added up in linear values and encoded again only when a pixel is painted; 2.2 is a
// plain power in place of the exact sRGB curve.
double ToLinear(int srgb) { return std::pow(srgb / 255.0, 2.2); }
double ToEncoded(double linear) { return std::pow(std::clamp(linear, 0.0, 1.0), 1 / 2.2); }

struct LookDesign {
  Outline outline;
  LinearRgb colour;
};

LookDesign Design(Outline outline, int red, int green, int blue) {
  return {std::move(outline), {ToLinear(red), ToLinear(green), ToLinear(blue)}};
}

// This catches a missing look, not a wrong order: the list in Looks() has to follow the enum by
// hand.
static_assert(WhitePlus + 1 == SheetColors, "one look per row of the tile sheet");

// In the order of StoneLook. Shapes and brightness both differ from look to look, so stones
// stay apart without colour.
const std::array<LookDesign, SheetColors>& Looks() {
  constexpr double pi = std::numbers::pi;
  // Built on the first call and shared afterwards. Shifts balance shapes whose box isn't centred:
  // the triangle reaches from -18 to 9, and 4.5 brings it to -13.5 to 13.5.
  static const std::array<LookDesign, SheetColors> looks{
      Design(Outline::Circle(14.5), 215, 45, 40),
      Design(Outline({{-11.5, -11.5}, {11.5, -11.5}, {11.5, 11.5}, {-11.5, 11.5}}, 4), 35, 80, 210),
      Design(Outline::RegularPolygon(4, 16.3, -pi / 2, 1.5), 240, 205, 45),
      Design(Outline::RegularPolygon(3, 18, -pi / 2, 2).Shifted({0, 4.5}), 70, 200, 80),
      Design(Outline::RegularPolygon(6, 17, 0, 1.2), 70, 220, 235),
      Design(Outline::Star(5, 17, 7.8, 1.2).Shifted({0, 1.5}), 225, 100, 230),
      Design(Outline::Plus(13.5, 4.5, 2.5), 212, 215, 222),
  };
  return looks;
}

Vec3 LightFor(int frame) {
  // One full turn over FrameCount frames, so the step from the last frame back to frame 0 is as
  // large as the others.
  const double angle = RestingLightAngle + 2 * std::numbers::pi * frame / FrameCount;
  return {std::cos(angle) * std::cos(LightElevation), std::sin(angle) * std::cos(LightElevation),
          std::sin(LightElevation)};
}

// A rounded bevel along the edge and a gently domed top.
Vec3 SurfaceNormal(const Outline& outline, Vec2 p) {
  const double inside = -outline.Distance(p);
  // 0.92 at the outline, 0.46 at a depth of 3 and 0 from BevelWidth inwards. It has to stay below
  // 1 for the square root in z.
  const double slope = 0.92 * (1 - std::clamp(inside / BevelWidth, 0.0, 1.0));
  const Vec2 edge = outline.Normal(p);
  const Vec2 fromCentre{p.x - outline.Centre().x, p.y - outline.Centre().y};
  return Normalized({slope * edge.x + DomeTilt * fromCentre.x,
                     slope * edge.y + DomeTilt * fromCentre.y, std::sqrt(1 - slope * slope)});
}

LinearRgb Shade(const LookDesign& look, Vec3 normal, Vec3 light) {
  // The viewer looks straight down the z axis, so the halfway vector is the light plus (0, 0, 1).
  const Vec3 halfway = Normalized({light.x, light.y, light.z + 1});
  const double diffuse = std::max(0.0, Dot(normal, light));
  const double facing = std::max(0.0, Dot(normal, halfway));
  // A narrow and a wide highlight, added equally to all channels, so it shines white on any stone.
  const double gloss = 0.6 * std::pow(facing, 60) + 0.12 * std::pow(facing, 12);
  // The constant part keeps sides turned from the light visible. The sum can pass 1; ToEncoded
  // clamps it.
  const double lit = 0.16 + 0.9 * diffuse;
  return {look.colour.r * lit + gloss, look.colour.g * lit + gloss, look.colour.b * lit + gloss};
}

}  // namespace

void PaintStone(Canvas& canvas, StoneLook look, int frame, double left, double top, double size) {
  // at() throws std::out_of_range for a look outside the table.
  const LookDesign& stone = Looks().at(static_cast<std::size_t>(look));
  const Vec3 light = LightFor(frame);
  const double scale = size / DesignSize;
  // The square is clipped to the canvas: a stone partly outside paints what fits, one wholly
  // outside paints nothing.
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::min(canvas.Width(), static_cast<int>(std::ceil(left + size)));
  const int y1 = std::min(canvas.Height(), static_cast<int>(std::ceil(top + size)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // From the pixel's middle to design units around the box's centre: with left 0 and size 40,
      // x = 0 becomes -19.5.
      const Vec2 p{(x + 0.5 - left) / scale - DesignSize / 2,
                   (y + 0.5 - top) / scale - DesignSize / 2};
      // Smooths the edge over one pixel: the distance in pixels gives 1 from half a pixel inside,
      // 0.5 on the outline and 0 from half a pixel outside.
      const double coverage = std::clamp(0.5 - stone.outline.Distance(p) * scale, 0.0, 1.0);
      if (coverage == 0) continue;
      const LinearRgb c = Shade(stone, SurfaceNormal(stone.outline, p), light);
      // The colour is encoded first and then multiplied by coverage, so the canvas gets
      // premultiplied values.
      canvas.BlendOver(x, y,
                       {ToEncoded(c.r) * coverage, ToEncoded(c.g) * coverage,
                        ToEncoded(c.b) * coverage, coverage});
    }
  }
}
