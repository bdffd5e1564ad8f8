// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/table/score_store.h"

#include <sys/stat.h>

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
  if (ini.ReadProblem().empty()) return std::nullopt;
  return location_.ReadFrom.string() + " was not read (" + ini.ReadProblem() +
         "); the high scores start from the defaults";
}

void TScoreStore::Add(TScoreList& list, const std::string& name, std::int32_t score) {
  list.Add(name, score);
  pending_.push_back({name, score});
}

std::optional<std::string> TScoreStore::Save(TScoreList& list) {
  if (pending_.empty()) return std::nullopt;
  MakeFolder();
  const fs::path& file = location_.SaveTo;
  const TFolderLock lock(file, lockPatience_);
  std::optional<std::string> note = LockNote(file, lock);
  for (int tries = 0; tries < MaxTries; ++tries) {
    TIniFile ini(file);
    const TScoreList found = TableNow(ini);
    TScoreList table = found;
    AddEntries(table, pending_);
    WriteScoreTable(ini, table);
    const TScoreList written = ReadScoreTable(ini);
    TReplacement replacement;
    try {
      replacement = ini.UpdateReadFile();
    } catch (const TWriteError& error) {
      // Nothing of this copy's is lost, so it is no failure of the save.
      if (!ini.WasRead() || written != found) throw;
      Saved(list, written);
      return std::string(error.what()) + ", but it holds the table already";
    }
    if (replacement.Result == TReplaceResult::FileChanged) continue;
    Saved(list, written);
    if (replacement.Result == TReplaceResult::Replaced) return note;
    // This copy's entries are in the file now, but not those of another copy's version that
    // came at the last instant: what that one added to the version read goes into the next try.
    const TIniFile displaced(file, std::move(replacement.Displaced));
    if (displaced.WasRead()) {
      pending_ = EntriesAddedTo(found, ReadScoreTable(displaced));
    } else {
      note = LostNote(file);
    }
    if (pending_.empty()) return note;
  }
  throw TWriteError(file);
}

// A file that isn't there holds the starting table, as the next start reads it.
TScoreList TScoreStore::TableNow(const TIniFile& ini) const {
  if (ini.WasRead() || location_.ReadFrom == location_.SaveTo) return ReadScoreTable(ini);
  return ReadScoreTable(TIniFile(location_.ReadFrom));
}

void TScoreStore::Saved(TScoreList& list, const TScoreList& written) {
  list = written;
  pending_.clear();
}

// Private (0700), as the XDG rules ask of a data folder made for a user, from the instant it is
// made, so no later change of mode can be led through a link; a failure shows when saving.
void TScoreStore::MakeFolder() const {
  if (!location_.MakeFolder) return;
  const fs::path folder = location_.SaveTo.parent_path();
  std::error_code ignored;
  fs::create_directories(folder.parent_path(), ignored);
  ::mkdir(folder.c_str(), S_IRWXU);
}
