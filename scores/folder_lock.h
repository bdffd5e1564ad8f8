#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "scores/descriptor.h"

// An exclusive lock (flock) on a folder, held while the object lives. The folder itself is
// locked, so no lock file is ever left in it, and the system lets go when the process dies.
class TFolderLock {
 public:
  // Tries for at most `patience`.
  TFolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);

  bool IsHeld() const { return Held; }
  // Why the lock is not held; empty when it is.
  const std::string& Problem() const { return Why; }
  // The folder is missing, so there is nothing in it to guard.
  bool FolderMissing() const { return Missing; }

 private:
  TDescriptor Fd;
  bool Held = false;
  bool Missing = false;
  std::string Why;
};
