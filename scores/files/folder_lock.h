// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "scores/files/descriptor.h"

// An exclusive lock (flock) on the folder that holds the file a path leads to (see LinkTarget),
// held while the object lives. The folder itself is locked, so no lock file is ever left in it,
// and the system lets go when the process dies.
class TFolderLock {
 public:
  // Tries for at most `patience`. Where a link on the way is not followed, the folder that
  // holds that link is locked.
  TFolderLock(const std::filesystem::path& file, std::chrono::milliseconds patience);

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
