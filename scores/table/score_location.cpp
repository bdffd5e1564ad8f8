// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/table/score_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "scores/table/score_file.h"

namespace fs = std::filesystem;

namespace {

// An empty HOME counts as unset, and the user database is asked next. Its entry lies in storage
// that later calls may overwrite, so the folder is copied into a path at once.
std::optional<fs::path> HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home);
  const passwd* entry = ::getpwuid(::getuid());
  if (entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir != '\0')
    return fs::path(entry->pw_dir);
  return std::nullopt;
}

bool IsWritableFolder(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

}  // namespace

std::optional<fs::path> UserDataHome() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty value makes a path that is not absolute, so this test covers it too.
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome);
  const std::optional<fs::path> home = HomeFolder();
  if (!home) return std::nullopt;
  return *home / ".local" / "share";
}

TScoreLocation FindScoreLocation(const fs::path& appDir, const fs::path& dataDir) {
  const fs::path shipped = dataDir / ScoreFileName;
  // Paths compare by their parts, not by the folder they lead to: "/opt/game" and "/opt/game/"
  // count as different, so a program with its own data files needs both arguments spelled alike.
  const bool installed = dataDir != appDir;
  const std::optional<fs::path> dataHome = UserDataHome();
  if (!dataHome) return {shipped, shipped, false, TScorePlace::NoHomeFolder};
  if (!installed && IsWritableFolder(appDir))
    return {shipped, shipped, false, TScorePlace::BesideProgram};
  const fs::path own = *dataHome / "bolvane" / ScoreFileName;
  std::error_code ignored;
  // With an error code, exists() gives false instead of throwing, so a file that can't be looked
  // up leaves the shipped one to be read.
  return {fs::exists(own, ignored) ? own : shipped, own, true,
          installed ? TScorePlace::InstalledProgram : TScorePlace::UnwritableProgram};
}
