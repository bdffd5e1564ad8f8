// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cell.h"

// Steps a marked position's frame, 14 going back to 0.
void TCell::NextFrame() {
  if (!Selected) return;
  ++Frame;
  if (Frame == FrameCount) Frame = 0;
}
