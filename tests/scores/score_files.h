#pragma once

#include <filesystem>

#include "score_entries.h"
#include "score_folder.h"
#include "scores/score_file.h"

inline TEntries Load(const std::filesystem::path& file) {
  TScoreList list;
  LoadScores(list, file);
  return EntriesOf(list);
}
