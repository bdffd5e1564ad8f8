// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board_navigation.h"

// Where the keyboard points on the board, and whether the keyboard or the mouse was used last.
// It rests on a stone while any is left, since the marked group is its only cursor.
class TKeyboardPosition {
 public:
  explicit TKeyboardPosition(const TBoard& board) : board_(board) {}

  // The keyboard takes over; taking over from the mouse, it starts from the stone the mouse
  // left marked at `pointer`, if there is one.
  void Move(TDirection direction, TBoardPosition pointer);
  // After the board changed: off an emptied position onto the nearest stone.
  void KeepOnAStone();
  void GiveBackToMouse() { inUse_ = false; }
  // While the mouse is in use, the position follows the stone it marks.
  void FollowMouse(TBoardPosition pointer);

  bool InUse() const { return inUse_; }
  TBoardPosition Position() const { return position_; }

 private:
  const TBoard& board_;
  TBoardPosition position_{0, BoardHeight - 1};  // the bottom left, where stones gather
  bool inUse_ = false;
};
