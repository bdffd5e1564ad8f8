// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

// One version of a file: the file that stands at the name, with its size and the time of its
// last change, which tell a file written in place too. While the file is held open, the system
// can't give its number to another, so the version is its own for sure.
struct TFileVersion {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  std::int64_t ModifiedNs = 0;

  bool operator==(const TFileVersion&) const = default;
};

struct stat;
TFileVersion VersionOf(const struct stat& status);

// What stands at `name` in the folder open as `folder`, a link not followed; nothing when nothing
// can be seen there.
std::optional<TFileVersion> VersionAt(int folder, const std::string& name);

// What putting new content in place of the version read did.
enum class TReplaceResult {
  Replaced,       // the content stands where the version read stood
  FileChanged,    // another version stands there: nothing was replaced
  ReplacedOther,  // the content took the place of another version, come at the last instant
};
