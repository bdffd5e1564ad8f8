// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/table/score_merge.h"

namespace {

std::vector<TScoreCell> EntriesNotSeen(std::span<const TScoreCell> seen, const TScoreList& table) {
  std::vector<bool> matched(seen.size());
  std::vector<TScoreCell> unseen;
  for (const TScoreCell& cell : table.Cells) {
    bool known = false;
    for (std::size_t i = 0; i < seen.size() && !known; ++i) {
      if (!matched[i] && seen[i].Score == cell.Score && seen[i].Name == cell.Name)
        matched[i] = known = true;
    }
    if (!known) unseen.push_back(cell);
  }
  return unseen;
}

}  // namespace

void MergeNewEntries(TScoreList& mine, std::span<const TScoreCell> seen, const TScoreList& now) {
  for (const TScoreCell& cell : EntriesNotSeen(seen, now)) mine.Add(cell.Name, cell.Score);
}

void AddSeenEntries(std::vector<TScoreCell>& seen, const TScoreList& table) {
  const std::vector<TScoreCell> unseen = EntriesNotSeen(seen, table);
  seen.insert(seen.end(), unseen.begin(), unseen.end());
}
