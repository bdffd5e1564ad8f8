// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 OnCircle(double radius, double angle) {
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Projects p onto the line through a and b, then holds the foot between the two ends. For a (0,
// 0), b (10, 0) and p (13, 4), t is 1.3, clamped to 1, so the distance is that to b: hypot(3, 4) =
// 5.
double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const Vec2 ap = p - a;
  // a and b must differ, or this divides by zero.
  const double t = std::clamp(Dot(ap, ab) / Dot(ab, ab), 0.0, 1.0);
  const Vec2 nearest{a.x + t * ab.x, a.y + t * ab.y};
  return std::hypot(p.x - nearest.x, p.y - nearest.y);
}

}  // namespace

Outline::Outline(std::vector<Vec2> corners, double rounding, Vec2 centre)
    : corners_(std::move(corners)), rounding_(rounding), centre_(centre) {}

Outline Outline::Circle(double radius) { return Outline({{0, 0}}, radius); }

Outline Outline::RegularPolygon(int cornerCount, double radius, double firstAngle,
                                double rounding) {
  std::vector<Vec2> corners;
  for (int i = 0; i < cornerCount; ++i) {
    // With y growing downwards, a first angle of -pi/2 puts the first corner at the top and the
    // rest follow clockwise.
    corners.push_back(OnCircle(radius, firstAngle + 2 * std::numbers::pi * i / cornerCount));
  }
  return Outline(std::move(corners), rounding);
}

Outline Outline::Star(int pointCount, double outerRadius, double innerRadius, double rounding) {
  std::vector<Vec2> corners;
  // Half the angle between two points, as outer and inner corners alternate: five points give ten
  // corners 36 degrees apart, the first at the top.
  const double step = std::numbers::pi / pointCount;
  for (int i = 0; i < 2 * pointCount; ++i) {
    const double angle = -std::numbers::pi / 2 + step * i;
    corners.push_back(OnCircle(i % 2 == 0 ? outerRadius : innerRadius, angle));
  }
  return Outline(std::move(corners), rounding);
}

Outline Outline::Plus(double armReach, double armHalfWidth, double rounding) {
  const double r = armReach;
  const double w = armHalfWidth;
  // The corners go round in order, since neighbours in the list form the edges. The rounding comes
  // on top of the reach: 13.5 with a rounding of 2.5 ends at 16.
  return Outline({{-w, -r},
                  {w, -r},
                  {w, -w},
                  {r, -w},
                  {r, w},
                  {w, w},
                  {w, r},
                  {-w, r},
                  {-w, w},
                  {-r, w},
                  {-r, -w},
                  {-w, -w}},
                 rounding);
}

Outline Outline::Shifted(Vec2 offset) const {
  std::vector<Vec2> corners;
  for (const Vec2 corner : corners_) corners.push_back(corner + offset);
  return Outline(std::move(corners), rounding_, centre_ + offset);
}

// Taking off the rounding moves the zero line outwards, so the shape grows: a square with corners
// at 11.5 and a rounding of 4 has its sides at 15.5.
double Outline::Distance(Vec2 p) const { return DistanceToCorners(p) - rounding_; }

Vec2 Outline::Normal(Vec2 p) const {
  constexpr double h = 0.25;
  // Central differences; only their direction counts, so they aren't divided by 2h.
  const double dx = Distance({p.x + h, p.y}) - Distance({p.x - h, p.y});
  const double dy = Distance({p.x, p.y + h}) - Distance({p.x, p.y - h});
  const double length = std::hypot(dx, dy);
  // Where the differences cancel, as in the middle of a circle, there is no direction to scale.
  if (length == 0) return {0, 0};
  return {dx / length, dy / length};
}

double Outline::DistanceToCorners(Vec2 p) const {
  // A single corner has no edges; the loop below would measure to a segment of zero length.
  if (corners_.size() == 1) return std::hypot(p.x - corners_[0].x, p.y - corners_[0].y);
  double nearest = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    const Vec2 next = corners_[(i + 1) % corners_.size()];
    nearest = std::min(nearest, DistanceToSegment(p, corners_[i], next));
  }
  return Encloses(p) ? -nearest : nearest;
}

// Even-odd rule: a ray to the right crosses the edges an odd number of times from inside.
bool Outline::Encloses(Vec2 p) const {
  bool inside = false;
  // j trails i by one and starts at the last corner, so the closing edge is tested too.
  for (std::size_t i = 0, j = corners_.size() - 1; i < corners_.size(); j = i++) {
    const Vec2 a = corners_[i];
    const Vec2 b = corners_[j];
    // Comparing both ends with the same > counts a corner shared by two edges once and skips level
    // edges, so b.y - a.y is not zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}
