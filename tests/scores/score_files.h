#pragma once

#include <filesystem>

#include "score_entries.h"
#include "scores/ini/ini_file.h"
#include "scores/table/score_file.h"
#include "scores/table/score_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

// The table the file holds, as the game loads it.
inline TEntries Load(const std::filesystem::path& file) {
  return EntriesOf(ReadScoreTable(TIniFile(file)));
}

// Saves `table` as a copy of the game that loaded the file as it stands: nothing is merged in,
// and a file that holds the table already is left as it is.
inline void Save(const TScoreList& table, const std::filesystem::path& file) {
  TScoreStore store({file, file, false});
  TScoreList loaded;
  store.Load(loaded);
  TScoreList list = table;
  store.Save(list);
}
