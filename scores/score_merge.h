#pragma once

#include "scores/score_list.h"

// Brings into `mine` what another running copy saved meanwhile: every entry of `now` (the file as
// it is) that `base` (the table this copy loaded or last saved) lacks, inserted by the rule of
// Add in the order `now` holds them. Entries are told apart by name and score together; an entry
// that stands twice in `now` and once in `base` counts once as new.
void MergeNewEntries(TScoreList& mine, const TScoreList& base, const TScoreList& now);
