// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "game/board.h"

// The frames and marks of a board's cells, for the rules that must keep or clear them.

int CountSelected(const TBoard& board);  // on empty positions too

void NumberFrames(TBoard& board);  // neighbouring positions get different frames
std::vector<int> FramesOf(const TBoard& board);
