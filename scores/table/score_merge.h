// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "scores/table/score_list.h"

// Enters `entries` into `table` one after the other, each by the rule of Add.
void AddEntries(TScoreList& table, std::span<const TScoreCell> entries);

// What a copy that read `base` added to it to make `version`: every entry of `version` that
// `base` lacks, in the order `version` holds them. Entries are told apart by name and score
// together; an entry that stands twice in `version` and once in `base` counts once as added.
std::vector<TScoreCell> EntriesAddedTo(const TScoreList& base, const TScoreList& version);
