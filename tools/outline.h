// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

struct Vec2 {
  double x = 0;
  double y = 0;
};

// A closed shape known by its signed distance: negative inside, positive outside, in the units of
// its corners. Corners are rounded by `rounding`; a single corner with a rounding is a circle.
// Shapes are made around the origin, which stays their centre when they are shifted.
class Outline {
 public:
  Outline(std::vector<Vec2> corners, double rounding, Vec2 centre = {});

  static Outline Circle(double radius);
  static Outline RegularPolygon(int cornerCount, double radius, double firstAngle, double rounding);
  static Outline Star(int pointCount, double outerRadius, double innerRadius, double rounding);
  static Outline Plus(double armReach, double armHalfWidth, double rounding);

  Outline Shifted(Vec2 offset) const;
  Vec2 Centre() const { return centre_; }
  double Distance(Vec2 p) const;
  // The outward unit normal of the nearest edge, estimated from the distance field.
  Vec2 Normal(Vec2 p) const;

 private:
  double DistanceToCorners(Vec2 p) const;
  bool Encloses(Vec2 p) const;

  std::vector<Vec2> corners_;
  double rounding_;
  Vec2 centre_;
};
