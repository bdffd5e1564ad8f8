#pragma once

#include <optional>
#include <string>

struct TGroupChoice {
  int Col;
  int Row;
  int Size;
};

// A stone of the largest group on a board as DescribeBoard tells it, found by the game's own
// marking; nothing when no group of two or more stones is left. Throws when a square shows no
// tile.
std::optional<TGroupChoice> LargestGroup(const std::string& description);
