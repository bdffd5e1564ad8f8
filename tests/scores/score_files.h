/*
 * Loads a score file into a new list and returns its entries for comparison.
 */
#pragma once

#include <filesystem>

#include "score_entries.h"
#include "scores/score_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

inline TEntries Load(const std::filesystem::path& file) {
  TScoreList list;
  LoadScores(list, file);
  return EntriesOf(list);
}
