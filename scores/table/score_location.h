#pragma once

#include <filesystem>
#include <optional>

// Where the score table is read at start-up and written at shut-down.
struct TScoreLocation {
  std::filesystem::path ReadFrom;
  std::filesystem::path SaveTo;
  bool MakeFolder = false;  // SaveTo's folder is the player's own, made on the first save
};

// The file beside the program when the player may write to `appDir`, as in a build tree or a
// portable copy. Otherwise the file in the player's data folder; until it exists, the one beside
// the program is read as the starting table.
TScoreLocation FindScoreLocation(const std::filesystem::path& appDir);

// $XDG_DATA_HOME, or ~/.local/share when that is unset, empty or not absolute; nothing when no
// home folder is known either.
std::optional<std::filesystem::path> UserDataHome();
