#pragma once

#include <optional>
#include <string>

#include "scores/score_list.h"
#include "scores/score_location.h"

// The score file as one running copy of the game uses it: read at start-up, written at
// shut-down, keeping the entries that other copies saved in between.
class TScoreStore {
 public:
  explicit TScoreStore(TScoreLocation location);

  // Fills `list` from the file. Returns, for the terminal, why a file that exists was not read.
  std::optional<std::string> Load(TScoreList& list);

  // Locks the file's folder, inserts into `list` (by the rule of Add) every entry that another
  // copy saved since Load or the last Save, and writes `list`. With the file as this copy left
  // it, `list` is written as it is. A lock not had within two seconds is not waited for: `list`
  // is written without the merge and the returned text says so. Throws TWriteError("Unable to
  // write to <SaveTo>") as SaveScores does, and when the folder can't be made.
  std::optional<std::string> Save(TScoreList& list);

 private:
  void MakeFolder() const;

  TScoreLocation Location;
  TScoreList Base;  // the table as the file gave it back at Load or the last Save
};
