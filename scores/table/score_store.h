// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "scores/table/score_list.h"
#include "scores/table/score_location.h"

// The score file as one running copy of the game uses it: read at start-up, written whenever the
// table changes and at shut-down, keeping the entries that other copies saved in between.
class TScoreStore {
 public:
  static constexpr std::chrono::milliseconds DefaultLockPatience{2000};

  explicit TScoreStore(TScoreLocation location,
                       std::chrono::milliseconds lockPatience = DefaultLockPatience);

  // Fills `list` from the file. Returns, for the terminal, why a file that exists was not read.
  std::optional<std::string> Load(TScoreList& list);

  // Inserts into `list` (by the rule of Add) every entry that another copy saved since Load or
  // the last Save, and writes `list`. The folder's lock keeps copies from saving at once, but it
  // is waited for only `lockPatience`; with it or without, the file is replaced only in place of
  // the version just read and merged, so whatever another copy saved in between (one stalled or
  // stopped inside its save too) is read and merged, and the save tried again. With the file as
  // this copy left it, `list` is written as it is, and a file that holds it already is left
  // alone. Returns, for the terminal, what went amiss without keeping `list` from the file.
  // Throws TWriteError("Unable to write to <SaveTo>") when the folder can't
  // be made, and when other copies kept replacing the file: only when the file does not hold
  // `list`.
  std::optional<std::string> Save(TScoreList& list);

 private:
  void MakeFolder() const;
  void MergeIn(TScoreList& list, const TScoreList& version);

  TScoreLocation location_;
  std::chrono::milliseconds lockPatience_;
  // The entries of the versions of the file this copy read or wrote since it last wrote it; the
  // entries of a version read that these lack are what other copies saved.
  std::vector<TScoreCell> seen_;
};
