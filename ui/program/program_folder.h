// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The data files, by the names the game looks for.
inline constexpr const char* TileSheetFileName = "stone.bll";
inline constexpr const char* ClickSoundFileName = "click.wav";

// The folders the game's own files are in. Paths are kept as the system's bytes, so that a
// folder whose name is in an old encoding, or in none, still names its files.
struct TGameFolders {
  std::filesystem::path AppDir;   // the running executable's folder, links resolved
  std::filesystem::path DataDir;  // the tile sheet and the sound; AppDir when they are there

  // A folder that holds the program with its data files, as a build tree or a portable copy.
  static TGameFolders Portable(const std::filesystem::path& appDir) { return {appDir, appDir}; }
};

// The running program's folders, known before the application object exists so that --help
// can tell them. The data files are beside the program when its tile sheet is there; else in
// the installed data folder, found at its place relative to the program so that any prefix, an
// unpacked package or a staged tree runs; else beside the program, which then names the missing
// file.
TGameFolders ProgramFolders();
