// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int ScoreCount = 10;

struct TScoreCell {
  std::string Name;  // UTF-8
  std::int32_t Score = 0;

  bool operator==(const TScoreCell&) const = default;
};

// The ten best results, best first, kept in the order they were read or inserted.
class TScoreList {
 public:
  std::array<TScoreCell, ScoreCount> Cells{};

  bool Qualifies(std::int32_t score) const;
  void Add(const std::string& name, std::int32_t score);

  bool operator==(const TScoreList&) const = default;
};
