// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"

// A board as text, one line a row from the top and one character a square from the left:
//   'A'..'G'  a stone of colour 0..6; 'a'..'g' the same stone, marked
//   '.'       an empty square
//   '?'       a square whose look is not known (a picture that copies no tile there)
// Where the frames matter they follow a row's squares after a space, one character a square:
// '0'..'9' then 'a'..'e' for frames 0..14, '.' and '?' as above. A picture of fewer or shorter
// lines stands for the bottom-left corner of the board; every square outside it is empty.
using TPicture = std::vector<std::string>;

using TSquareFlags = std::array<std::array<bool, BoardHeight>, BoardWidth>;

struct TTextBoard {
  TBoard Cells;  // empty where the look is not known
  TSquareFlags Unknown{};

  bool AllKnown() const;
};

// Both throw std::invalid_argument naming the line and column of what is not a square.
TTextBoard ReadPicture(const TPicture& picture);
TTextBoard ReadBoardText(std::string_view text);  // lines ended by '\n'

struct TWritten {
  bool Marks = true;
  bool Frames = false;
};

TPicture PictureOf(const TBoard& board, TWritten written = {}, const TSquareFlags& unknown = {});
std::string BoardText(const TPicture& picture);  // every line ended by '\n'

// The picture padded with '.' to the whole board.
TPicture FullPicture(const TPicture& picture);

// The shorthands of the rule tests.
TBoard BoardFrom(const TPicture& picture);
TPicture ColorsOf(const TBoard& board);  // without marks or frames
TPicture MarksOf(const TBoard& board);   // '#' where a cell is marked, on empty squares too
