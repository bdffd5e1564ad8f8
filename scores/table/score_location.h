// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

// Why the score file is where it is, for the player to be told.
enum class TScorePlace {
  BesideProgram,      // the program's folder holds its data files and the player may write it
  NoHomeFolder,       // beside the program, since no data folder of the player's is known
  UnwritableProgram,  // a folder with its own data files that the player may not write
  InstalledProgram,   // an installed program: its data files are in a data folder of their own
};

// Where the score table is read at start-up and written at shut-down.
struct TScoreLocation {
  std::filesystem::path ReadFrom;
  std::filesystem::path SaveTo;
  bool MakeFolder = false;  // SaveTo's folder is the player's own, made on the first save
  TScorePlace Place = TScorePlace::BesideProgram;
};

// `dataDir` is `appDir` itself when the program's folder holds its own data files (a build
// tree, a portable copy): the file then stays beside the program while the player may write
// there. An installed program keeps it in the player's data folder always. Whenever that is
// used, the file in `dataDir` is read as the starting table until the player's own exists.
TScoreLocation FindScoreLocation(const std::filesystem::path& appDir,
                                 const std::filesystem::path& dataDir);

// $XDG_DATA_HOME, or ~/.local/share when that is unset, empty or not absolute; nothing when no
// home folder is known either.
std::optional<std::filesystem::path> UserDataHome();
