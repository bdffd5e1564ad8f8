/*
 * Advances a selected position's animation, wrapping from frame 14 to 0.
 */
#include "game/cell.h"

void TCell::NextFrame() {
  if (!Selected) return;
  ++Frame;
  if (Frame == FrameCount) Frame = 0;
}
