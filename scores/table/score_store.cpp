// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/table/score_store.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "scores/files/folder_lock.h"
#include "scores/files/write_error.h"
#include "scores/ini/ini_file.h"
#include "scores/table/score_file.h"
#include "scores/table/score_merge.h"

namespace fs = std::filesystem;

namespace {

// Each try is lost only to another copy's save that came in the meantime.
constexpr int MaxTries = 10;

std::optional<std::string> LockNote(const fs::path& file, const TFolderLock& lock) {
  if (lock.IsHeld() || lock.FolderMissing()) return std::nullopt;
  return file.string() + " is saved without its folder's lock (" + lock.Problem() +
         "), checking that no other copy saved meanwhile";
}

std::string LostNote(const fs::path& file) {
  return file.string() + " was saved at the same instant as by another copy, whose entries " +
         "could not be read again and may be lost";
}

}  // namespace

TScoreStore::TScoreStore(TScoreLocation location, std::chrono::milliseconds lockPatience)
    : location_(std::move(location)), lockPatience_(lockPatience) {}

std::optional<std::string> TScoreStore::Load(TScoreList& list) {
  const TIniFile ini(location_.ReadFrom);
  list = ReadScoreTable(ini);
  seen_.assign(list.Cells.begin(), list.Cells.end());
  if (ini.ReadProblem().empty()) return std::nullopt;
  return location_.ReadFrom.string() + " was not read (" + ini.ReadProblem() +
         "); the high scores start from the defaults";
}

// A file that isn't there holds nothing another copy saved: every save makes it.
std::optional<std::string> TScoreStore::Save(TScoreList& list) {
  MakeFolder();
  const fs::path& file = location_.SaveTo;
  const TFolderLock lock(file, lockPatience_);
  std::optional<std::string> note = LockNote(file, lock);
  for (int tries = 0; tries < MaxTries; ++tries) {
    TIniFile ini(file);
    std::optional<TScoreList> found;
    if (ini.WasRead()) found = ReadScoreTable(ini);
    if (found) MergeIn(list, *found);
    WriteScoreTable(ini, list);
    const TScoreList written = ReadScoreTable(ini);
    TReplacement replacement;
    try {
      replacement = ini.UpdateReadFile();
    } catch (const TWriteError& error) {
      // Nothing of this copy's is lost, so it is no failure of the save.
      if (!found || written != *found) throw;
      seen_.assign(written.Cells.begin(), written.Cells.end());
      return std::string(error.what()) + ", but it holds the table already";
    }
    if (replacement.Result == TReplaceResult::FileChanged) continue;
    if (replacement.Result == TReplaceResult::Replaced) {
      seen_.assign(written.Cells.begin(), written.Cells.end());
      return note;
    }
    // The file now holds this copy's table, but not what another copy saved at the last
    // instant: the version pushed out goes into the next try.
    AddSeenEntries(seen_, written);
    const TIniFile displaced(file, std::move(replacement.Displaced));
    if (displaced.WasRead()) {
      MergeIn(list, ReadScoreTable(displaced));
    } else {
      note = LostNote(file);
    }
  }
  throw TWriteError(file);
}

void TScoreStore::MergeIn(TScoreList& list, const TScoreList& version) {
  MergeNewEntries(list, seen_, version);
  AddSeenEntries(seen_, version);
}

// Private (0700), as the XDG rules ask of a data folder made for a user; a failure shows when
// saving.
void TScoreStore::MakeFolder() const {
  if (!location_.MakeFolder) return;
  const fs::path folder = location_.SaveTo.parent_path();
  std::error_code ignored;
  if (fs::create_directories(folder, ignored))
    fs::permissions(folder, fs::perms::owner_all, ignored);
}
