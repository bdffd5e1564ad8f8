// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scores/table/score_list.h"

// A table as plain (name, score) pairs, so a failing comparison prints every entry.
using TEntries = std::vector<std::pair<std::string, std::int32_t>>;

// The table tests expect when a file gives no value: entry k supplies the defaults for keys
// Name&lt;k&gt; and Score&lt;k&gt;.
inline const TEntries DefaultTable = {
    {"Orimdal", 5000}, {"Varnip", 4000}, {"Telquo", 3000},  {"Morsket", 2000}, {"Pindral", 1500},
    {"Quasker", 1400}, {"lubrow", 1300}, {"KRAVUNI", 1200}, {"OBBRA", 1100},   {"Q-Forbant", 1000},
};

inline TEntries EntriesOf(const TScoreList& list) {
  TEntries entries;
  for (const TScoreCell& cell : list.Cells) entries.emplace_back(cell.Name, cell.Score);
  return entries;
}

// Entry i goes to cell i without sorting. The list must have a cell for each entry, as nothing
// checks the index; fewer entries leave the remaining cells as TScoreList sets them.
inline TScoreList ListOf(const TEntries& entries) {
  TScoreList list;
  for (std::size_t i = 0; i < entries.size(); ++i)
    list.Cells[i] = {entries[i].first, entries[i].second};
  return list;
}
