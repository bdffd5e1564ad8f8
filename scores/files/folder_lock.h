// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "scores/files/descriptor.h"

// An exclusive lock (flock) on a folder, held while the object lives. The folder itself is
// locked, so no lock file is ever left in it, and the system lets go when the process dies.
class TFolderLock {
 public:
  // Tries for at most `patience`.
  TFolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);

  bool IsHeld() const { return held_; }
  // Why the lock is not held; empty when it is.
  const std::string& Problem() const { return why_; }
  // The folder is missing, so there is nothing in it to guard.
  bool FolderMissing() const { return missing_; }

 private:
  TDescriptor fd_;
  bool held_ = false;
  bool missing_ = false;
  std::string why_;
};
