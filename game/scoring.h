// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int ClearingBonus = 1000;

constexpr int RemovalGain(int removed) { return removed * removed; }

// The running score after `points` more, held at the ends of a 32-bit score rather than wrapping.
constexpr std::int32_t AddPoints(std::int32_t score, int points) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{score} + points, INT32_MIN, INT32_MAX));
}
