// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing the score file's table as the game's file code does, for tests that check
// what a file holds or need one that holds a given table.

#include <filesystem>

#include "scores/ini/ini_file.h"
#include "scores/table/score_file.h"

inline TScoreList LoadTable(const std::filesystem::path& file) {
  return ReadScoreTable(TIniFile(file));
}

// Writes `table` as the file's whole table, merging nothing, as the game writes the file; a file
// that holds the table already is left as it is. Throws TWriteError as a save does.
inline void SaveTable(const TScoreList& table, const std::filesystem::path& file) {
  TIniFile ini(file);
  WriteScoreTable(ini, table);
  ini.UpdateReadFile();
}
