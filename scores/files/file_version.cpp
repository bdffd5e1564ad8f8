// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/files/file_version.h"

#include <fcntl.h>
#include <sys/stat.h>

// Makes comparable versions from file status; VersionAt looks a name up and lets VersionOf
// convert. Times become nanoseconds: 2 s and 5 ns give 2'000'000'005.
TFileVersion VersionOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size,
          std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::optional<TFileVersion> VersionAt(int folder, const std::string& name) {
  struct stat status {};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return VersionOf(status);
}
