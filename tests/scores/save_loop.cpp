// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the score file over and over, as the game saves it, until it is killed: round N enters
// ten entries ("round N", N), each round above the file's best, so that they fill the table and
// a file that holds anything else was torn.
//   score_save_loop FILE

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "scores/table/score_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: score_save_loop FILE\n");
    return 2;
  }
  const std::filesystem::path file = argv[1];
  TScoreStore store({file, file, false});
  TScoreList list;
  store.Load(list);
  try {
    for (int round = list.Cells[0].Score + 1;; ++round) {
      for (int entry = 0; entry < ScoreCount; ++entry)
        store.Add(list, "round " + std::to_string(round), round);
      store.Save(list);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "score_save_loop: %s\n", error.what());
    return 1;
  }
}
