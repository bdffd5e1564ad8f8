// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/canvas.h"

// The rows of the tile sheet, named for how they look.
enum StoneLook {
  RedCircle,
  BlueSquare,
  YellowDiamond,
  GreenTriangle,
  CyanHexagon,
  MagentaStar,
  WhitePlus
};

// Paints stone look `look` as lit in animation frame `frame` (0..14) into the square of
// side `size` whose top-left corner is (left, top), over what the canvas already holds. Frame 0
// is lit from the upper left; each later frame moves the light a fifteenth of a turn clockwise.
void PaintStone(Canvas& canvas, StoneLook look, int frame, double left, double top, double size);
