// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

inline constexpr int SheetColors = 7;  // colour rows in the tile sheet: colours 0..6
inline constexpr int FrameCount = 15;  // animation frames per colour: frames 0..14
inline constexpr int EmptyColor = -1;

// One board position. The frame belongs to the position, not to the stone on it.
struct TCell {
  int Color = 0;
  int Frame = 0;
  bool Selected = false;

  bool HasStone() const { return Color >= 0; }
  bool IsMarkedStone() const { return HasStone() && Selected; }
  void NextFrame();
};
