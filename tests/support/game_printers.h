// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "game/board.h"
#include "game/board_navigation.h"
#include "game/cell.h"

// How a failing check shows the game's values: by name, not as their bytes.

inline void PrintTo(GameEnd end, std::ostream* out) {
  // Each case returns, so the line after the switch is reached only by a value that is none of
  // these enumerators, which then shows as its number.
  switch (end) {
    case GameEnd::MovesLeft:
      *out << "GameEnd::MovesLeft";
      return;
    case GameEnd::Stuck:
      *out << "GameEnd::Stuck";
      return;
    case GameEnd::Cleared:
      *out << "GameEnd::Cleared";
      return;
  }
  *out << "GameEnd(" << static_cast<int>(end) << ")";
}

inline void PrintTo(TDirection direction, std::ostream* out) {
  // Indexed by the enumerator's number, so the order must follow TDirection's, and a new direction
  // needs its name here.
  constexpr const char* Names[] = {"Left", "Right", "Up", "Down"};
  *out << "TDirection::" << Names[static_cast<int>(direction)];
}

// The column comes first, as in the braces: {3, 9} prints as (col 3, row 9).
inline void PrintTo(const TBoardPosition& position, std::ostream* out) {
  *out << "(col " << position.Col << ", row " << position.Row << ")";
}

inline void PrintTo(const TCell& cell, std::ostream* out) {
  *out << "{Color " << cell.Color << ", Frame " << cell.Frame
       << (cell.Selected ? ", marked}" : "}");
}
