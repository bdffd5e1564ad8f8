// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/keyboard_position.h"

// Keeps one board position for keys and mouse: inUse_ decides who moves it, and Move tests the
// flag before setting it, so only the first key press adopts a marked pointer.
void TKeyboardPosition::Move(TDirection direction, TBoardPosition pointer) {
  if (!inUse_ && board_[pointer.Col][pointer.Row].IsMarkedStone()) position_ = pointer;
  inUse_ = true;
  position_ = NextGroupToward(board_, position_, direction);
}

void TKeyboardPosition::FollowMouse(TBoardPosition pointer) {
  if (!inUse_ && board_[pointer.Col][pointer.Row].HasStone()) position_ = pointer;
}

void TKeyboardPosition::KeepOnAStone() {
  position_ = NearestStone(board_, position_).value_or(position_);
}
