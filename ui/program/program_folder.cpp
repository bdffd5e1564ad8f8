// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/program_folder.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  // If the link can't be read the path is empty, and the folders built from it are then relative
  // to the working directory.
  return error ? fs::path() : executable.parent_path();
}

bool HoldsTileSheet(const fs::path& folder) {
  std::error_code ignored;
  return fs::exists(folder / TileSheetFileName, ignored);
}

}  // namespace

TGameFolders ProgramFolders() {
  const fs::path appDir = ExecutableFolder();
  const fs::path installed = (appDir / BOLVANE_DATA_FROM_PROGRAM).lexically_normal();
  // The program's own folder is tested first, so a tile sheet there wins over an installed one.
  if (!HoldsTileSheet(appDir) && HoldsTileSheet(installed)) return {appDir, installed};
  return TGameFolders::Portable(appDir);
}
