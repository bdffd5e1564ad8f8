// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "game/board_navigation.h"

struct TKeyPlan {
  std::vector<TDirection> Keys;
  TBoardPosition To;
  int GroupSize = 0;
  bool EndsGame = false;  // no group of two or more is left once this one is removed
  // Once it is removed, the keyboard position (moved off an emptied square) is on a group of two
  // or more, which a second press would remove.
  bool GroupAtKeysAfter = false;
};

// Arrow keys that take the keyboard position from `from` to a stone of the largest group the
// keys can reach (the shortest way among equals); `from` is first moved off an emptied
// position as the game does after a removal. nullopt when no group of two or more is left.
std::optional<TKeyPlan> PlanMove(const TBoard& board, TBoardPosition from);
