// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game/board.h"

// A board written as text, one string per row: 'A'..'G' are colours 0..6, '.' is empty.
// A short picture stands for the bottom rows of the board from column 0 (its last line is row
// BoardHeight - 1); every position outside it is empty.
using TPicture = std::vector<std::string>;

// The picture padded with '.' to BoardHeight lines of BoardWidth characters.
TPicture FullPicture(const TPicture& picture);

TBoard BoardFrom(const TPicture& picture);
TPicture ColorsOf(const TBoard& board);
TPicture MarksOf(const TBoard& board);  // '#' where Selected, on empty positions too
int CountSelected(const TBoard& board);

void NumberFrames(TBoard& board);  // neighbouring positions get different frames
std::vector<int> FramesOf(const TBoard& board);
