// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scores/table/score_list.h"
#include "scores/table/score_location.h"

class TIniFile;

// The score file as one running copy of the game uses it: read at start-up, and written with
// this copy's new entries whenever one is entered and at shut-down. Whatever else the file holds
// by then, what other copies saved and what the player edited, stays as it is.
class TScoreStore {
 public:
  static constexpr std::chrono::milliseconds DefaultLockPatience{2000};

  explicit TScoreStore(TScoreLocation location,
                       std::chrono::milliseconds lockPatience = DefaultLockPatience);

  // Fills `list` from the file. Returns, for the terminal, why a file that exists was not read.
  std::optional<std::string> Load(TScoreList& list);

  // Enters the entry into `list` by the rule of Add and keeps it for the next Save.
  void Add(TScoreList& list, const std::string& name, std::int32_t score);

  // Inserts the entries added since the last Save that reached the file, in the order they came
  // and by the rule of Add, into the table the file holds now (the starting table that Load
  // reads, when there is no file), writes that, and makes it `list`. With no such entry nothing
  // is read or written. The folder's lock keeps copies from saving at once, but it is waited for
  // only `lockPatience`; with it or without, the file is replaced only in place of the version
  // just read, so whatever another copy saved in between (one stalled or stopped inside its
  // save too) is read, and the save tried again. A file that holds the new table already is left
  // alone. Returns, for the terminal, what went amiss without keeping the entries from the file.
  // Throws TWriteError("Unable to write to <SaveTo>") when the folder can't be made, and when
  // other copies kept replacing the file: only when the file does not hold the entries, which
  // the next Save then tries again.
  std::optional<std::string> Save(TScoreList& list);

 private:
  void MakeFolder() const;
  TScoreList TableNow(const TIniFile& ini) const;
  void Saved(TScoreList& list, const TScoreList& written);

  TScoreLocation location_;
  std::chrono::milliseconds lockPatience_;
  std::vector<TScoreCell> pending_;  // to be put into the file by the next Save
};
