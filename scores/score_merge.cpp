/*
 * Takes a multiset difference of two score tables: each base cell cancels at most one equal cell
 * of the newer table, and the rest are added.
 */
#include "scores/score_merge.h"

#include <algorithm>
#include <array>

void MergeNewEntries(TScoreList& mine, const TScoreList& base, const TScoreList& now) {
  std::array<bool, ScoreCount> matched{};
  for (const TScoreCell& cell : now.Cells) {
    const auto same = [&cell](const TScoreCell& other) {
      return other.Score == cell.Score && other.Name == cell.Name;
    };
    bool known = false;
    for (std::size_t i = 0; i < base.Cells.size() && !known; ++i) {
      if (!matched[i] && same(base.Cells[i])) matched[i] = known = true;
    }
    // Add drops an entry that beats nothing in the list.
    if (!known) mine.Add(cell.Name, cell.Score);
  }
}
