// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/table/score_merge.h"

// Of entries with equal scores, the earlier one ends up ahead.
void AddEntries(TScoreList& table, std::span<const TScoreCell> entries) {
  for (const TScoreCell& cell : entries) table.Add(cell.Name, cell.Score);
}

std::vector<TScoreCell> EntriesAddedTo(const TScoreList& base, const TScoreList& version) {
  // Each cell of `base` is used up by its first match: with "A" 900 once there and twice in
  // `version`, the second finds no partner and is added.
  std::vector<bool> matched(base.Cells.size());
  std::vector<TScoreCell> added;
  for (const TScoreCell& cell : version.Cells) {
    bool known = false;
    for (std::size_t i = 0; i < base.Cells.size() && !known; ++i) {
      if (!matched[i] && base.Cells[i] == cell) matched[i] = known = true;
    }
    if (!known) added.push_back(cell);
  }
  return added;
}
