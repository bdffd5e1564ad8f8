// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing the score file's table as the game's file code does, for tests that check
// what a file holds or need one that holds a given table.

#include <filesystem>
#include <string>

#include "scores/ini/ini_file.h"
#include "scores/table/score_file.h"
#include "scores/table/score_store.h"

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

// The game's save at the end of a game: loads the file, enters (name, score) and saves.
inline std::optional<std::string> SaveAnEntry(const std::filesystem::path& file,
                                              const std::string& name = "new",
                                              std::int32_t score = 9999) {
  TScoreStore store({file, file, false});
  TScoreList list;
  store.Load(list);
  store.Add(list, name, score);
  return store.Save(list);
}
