// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>

// A folder of its own under the system's temporary folder, removed with all it holds.
class TTempFolder {
 public:
  // Throws std::runtime_error when the folder can't be made.
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  // As the game takes its folder: with the trailing separator.
  std::string AppDir() const { return path_.string() + "/"; }

  // Every entry below the folder with its type, permission bits, link target and, for files,
  // bytes.
  std::map<std::filesystem::path, std::string> Snapshot() const;

 private:
  std::filesystem::path path_;
};
