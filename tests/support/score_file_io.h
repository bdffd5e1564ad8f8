// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loading and saving the score file as the game does, for tests that check what it holds.

#include <filesystem>

#include "scores/ini/ini_file.h"
#include "scores/table/score_file.h"
#include "scores/table/score_store.h"

inline TScoreList LoadTable(const std::filesystem::path& file) {
  return ReadScoreTable(TIniFile(file));
}

// As a copy of the game that loaded the file as it stands: nothing is merged in, and a file
// that holds the table already is left as it is.
inline void SaveTable(const TScoreList& table, const std::filesystem::path& file) {
  TScoreStore store({file, file, false});
  TScoreList loaded;
  store.Load(loaded);
  TScoreList list = table;
  store.Save(list);
}
