// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "score_entries.h"
#include "scores/table/score_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/score_file_io.h"
#include "tests/support/temp_folder.h"

inline TEntries Load(const std::filesystem::path& file) { return EntriesOf(LoadTable(file)); }

// The game's save, with an entry of its own to write: "new" with 9999.
inline std::optional<std::string> SaveAnEntry(const std::filesystem::path& file) {
  TScoreStore store({file, file, false});
  TScoreList list;
  store.Load(list);
  store.Add(list, "new", 9999);
  return store.Save(list);
}
