// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "scores/table/score_list.h"

// Brings into `mine` what another running copy saved meanwhile: every entry of `now` (a version
// of the file) that `seen` (the entries this copy has seen in the file or written to it) lacks,
// inserted by the rule of Add in the order `now` holds them. Entries are told apart by name and
// score together; an entry that stands twice in `now` and once in `seen` counts once as new.
void MergeNewEntries(TScoreList& mine, std::span<const TScoreCell> seen, const TScoreList& now);

// Adds to `seen` what `table` holds more often than `seen` does, so each entry counts as often
// as the table that held it most.
void AddSeenEntries(std::vector<TScoreCell>& seen, const TScoreList& table);
