// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/table/score_list.h"

#include <algorithm>

bool TScoreList::Qualifies(std::int32_t score) const { return score > Cells.back().Score; }

// The entry goes behind equal scores: 1500 added to 2000, 1500, 1400 lands before the 1400.
void TScoreList::Add(const std::string& name, std::int32_t score) {
  const auto place =
      std::ranges::find_if(Cells, [score](const TScoreCell& cell) { return cell.Score < score; });
  if (place == Cells.end()) return;
  // Moves from the back because the ranges overlap; the last cell drops out.
  std::move_backward(place, Cells.end() - 1, Cells.end());
  *place = TScoreCell{name, score};
}
