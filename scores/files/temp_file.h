// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "scores/files/descriptor.h"
#include "scores/files/file_version.h"

// The new content of a file, written beside it as ".<name>.<number>.tmp" and put in its place
// all at once. It stays locked (flock) while its process lives, which tells what a killed save
// left from a save still in progress; it is removed when the object goes without having taken
// the file's place. Every name is used through the folder held open, and none is followed when
// it is a link.
class TTempFile {
 public:
  // Beside the file `name` in the folder open as `folder`, which stays open while this lives.
  TTempFile(int folder, std::string name);
  ~TTempFile();
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  bool IsOpen() const { return fd_.IsOpen(); }
  // The owner, group and permission bits of the file it is to replace, as far as the system
  // lets this user give them; false when the bits can't be set.
  bool KeepOwnerAndMode(const struct stat& old);
  bool Write(std::string_view bytes);

  // Flushes the content to disk and puts it in the file's place, but only in place of the
  // version `read` (of no file, when it is empty), as it stands once the content is on disk.
  // Where the filesystem can swap two names at once, what the content took the place of is
  // checked too: another version of the file stays at DisplacedName() until the object goes,
  // and anything but a regular file (a link put there at the last instant) is put back at once,
  // which fails. Nothing when anything fails.
  std::optional<TReplaceResult> ReplaceVersion(const std::optional<TFileVersion>& read);
  const std::string& DisplacedName() const { return temp_; }

 private:
  bool Open();
  bool TakePlace();
  std::optional<TReplaceResult> CheckDisplaced(const TFileVersion& read);

  int folder_;
  std::string name_;
  std::string temp_;  // empty once it took the file's place
  TDescriptor fd_;
};

// In a folder that others may write, only this many of its entries are looked at per save.
inline constexpr int MaxSharedEntriesLookedAt = 1000;

// Removes what killed saves of the file `name` in the folder open as `folder` left beside it:
// only regular files of this user's own that no running save holds. In a folder that only this
// user may write, every entry is looked at; in one that others may write too, only the first
// MaxSharedEntriesLookedAt, so that what they put there can't make a save slow.
void ClearLeftoverTempFiles(int folder, std::string_view name);
