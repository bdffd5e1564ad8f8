/*
 * Loads and saves the score table while keeping Base, the reference that separates entries this
 * copy has seen from those written since. Save locks, rereads, merges, writes, then refreshes
 * Base. Without a Load first, Base holds blank cells and the file's entries count as new.
 */
#include "scores/score_store.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "scores/folder_lock.h"
#include "scores/ini_file.h"
#include "scores/link_target.h"
#include "scores/score_file.h"
#include "scores/score_merge.h"

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds LockPatience{2000};

}  // namespace

TScoreStore::TScoreStore(TScoreLocation location) : Location(std::move(location)) {}

std::optional<std::string> TScoreStore::Load(TScoreList& list) {
  const TIniFile ini(Location.ReadFrom);
  list = ReadScoreTable(ini);
  Base = list;
  if (ini.ReadProblem().empty()) return std::nullopt;
  return Location.ReadFrom.string() + " was not read (" + ini.ReadProblem() +
         "); the high scores start from the defaults";
}

std::optional<std::string> TScoreStore::Save(TScoreList& list) {
  MakeFolder();
  const fs::path& file = Location.SaveTo;
  // Stays in scope until return, so reading, merging and writing all happen under one lock.
  const TFolderLock lock(LinkTarget(file).parent_path(), LockPatience);
  std::optional<std::string> note;
  if (!lock.IsHeld() && !lock.FolderMissing())
    note = file.string() + " is saved without the entries other copies of the game saved " +
           "meanwhile: its folder could not be locked (" + lock.Problem() + ")";

  TIniFile ini(file);
  // A file that isn't there holds nothing another copy saved: every save makes it.
  std::error_code ignored;
  // A missing file reads as the default table, and merging that could add entries nobody scored.
  if (lock.IsHeld() && ini.ReadProblem().empty() && fs::exists(file, ignored))
    MergeNewEntries(list, Base, ReadScoreTable(ini));
  WriteScoreTable(ini, list);
  ini.UpdateFile();
  // Read back instead of copied from the list, so Base compares equal to what a later read gives.
  Base = ReadScoreTable(ini);
  return note;
}

// Private (0700), as the XDG rules ask of a data folder made for a user; a failure shows when
// saving.
void TScoreStore::MakeFolder() const {
  if (!Location.MakeFolder) return;
  const fs::path folder = Location.SaveTo.parent_path();
  std::error_code ignored;
  // True only when a folder was made, so an existing folder keeps its permissions.
  if (fs::create_directories(folder, ignored))
    fs::permissions(folder, fs::perms::owner_all, ignored);
}
