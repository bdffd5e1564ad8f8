// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "game/board.h"

// Uniform integers for dealing. Without a seed it re-seeds from the clock at every deal;
// with a seed (tests) it is seeded once and every deal continues the same stream.
class TRandom {
 public:
  TRandom() = default;
  explicit TRandom(std::uint32_t seed);

  void ReseedForDeal();
  int Below(int n);  // uniform in 0..n-1

 private:
  std::mt19937 engine_;
  bool fixedSeed_ = false;
};

using TPalette = std::array<int, SheetColors>;

TPalette PickColors(TRandom& random);

// Re-seeds, picks a palette and deals every position; marks, frames and the rest of the game
// state are the caller's.
void DealBoard(TBoard& board, TRandom& random);
