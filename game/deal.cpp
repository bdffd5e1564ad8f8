// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/deal.h"

#include <algorithm>
#include <chrono>

// Deals a board in stones of a few distinct colours. DealBoard re-seeds first, then draws the
// palette, then one of its slots for each position, column by column; with a fixed seed, changing
// this order changes the boards dealt.
static_assert(NumColors <= SheetColors, "a palette of distinct colours must fit the tile sheet");

TRandom::TRandom(std::uint32_t seed) : engine_(seed), fixedSeed_(true) {}

void TRandom::ReseedForDeal() {
  if (fixedSeed_) return;
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  engine_.seed(seed);
}

int TRandom::Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

namespace {

bool ChosenLater(const TPalette& palette, int slot) {
  const auto later = palette.begin() + slot + 1;
  const auto end = palette.begin() + NumColors;
  return std::find(later, end, palette[slot]) != end;
}

}  // namespace

TPalette PickColors(TRandom& random) {
  TPalette palette;
  // Slots from NumColors on keep EmptyColor.
  palette.fill(EmptyColor);
  for (int slot = NumColors - 1; slot >= 0; --slot) {
    // Draws again until the colour differs from those in the later slots, which are already
    // filled; this can end because the sheet has enough colours.
    do {
      palette[slot] = random.Below(SheetColors);
    } while (ChosenLater(palette, slot));
  }
  return palette;
}

void DealBoard(TBoard& board, TRandom& random) {
  random.ReseedForDeal();
  const TPalette palette = PickColors(random);
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      board[col][row] =
          TCell{.Color = palette[random.Below(NumColors)], .Frame = 0, .Selected = false};
    }
  }
}
