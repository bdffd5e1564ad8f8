// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ini/ini_file.h"
#include "scores/table/score_list.h"

inline constexpr const char* ScoreFileName = "Bolvane.ini";

// The table the file's text holds: every entry that the text lacks, or whose score is no number,
// takes its default.
TScoreList ReadScoreTable(const TIniFile& ini);
void WriteScoreTable(TIniFile& ini, const TScoreList& list);
