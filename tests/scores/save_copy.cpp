// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game saving its entry at the end of a game: loads the score file, adds NAME
// with SCORE and saves, waiting at most PATIENCE ms for the folder's lock. What the save reports
// goes to stderr; the exit status is 1 when the save failed.
//   score_save_copy FILE NAME SCORE PATIENCE

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "scores/table/score_store.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: score_save_copy FILE NAME SCORE PATIENCE\n");
    return 2;
  }
  const std::filesystem::path file = argv[1];
  try {
    TScoreStore store({file, file, false}, std::chrono::milliseconds(std::stoi(argv[4])));
    TScoreList list;
    store.Load(list);
    store.Add(list, argv[2], std::stoi(argv[3]));
    if (const std::optional<std::string> note = store.Save(list))
      std::fprintf(stderr, "%s\n", note->c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "score_save_copy: %s\n", error.what());
    return 1;
  }
  return 0;
}
