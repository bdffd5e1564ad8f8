// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_states.h"

// Helpers that count marks on stones and empty positions alike, and that number and list frames in
// the same column-by-column order, so that two lists can be compared position by position.
int CountSelected(const TBoard& board) {
  int count = 0;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) count += board[col][row].Selected;
  return count;
}

void NumberFrames(TBoard& board) {
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      // Position (3, 2) gets 32 % 15 = 2.
      board[col][row].Frame = (col * BoardHeight + row) % FrameCount;
    }
  }
}

std::vector<int> FramesOf(const TBoard& board) {
  std::vector<int> frames;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) frames.push_back(board[col][row].Frame);
  }
  return frames;
}
