// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scores/files/descriptor.h"
#include "scores/files/file_version.h"

// The new content of a file, written beside it as ".<name>.<number>.tmp" and put in its place
// all at once. It stays locked (flock) while its process lives, which tells what a killed save
// left from a save still in progress; it is removed when the object goes without having taken
// the file's place.
class TTempFile {
 public:
  explicit TTempFile(const std::filesystem::path& file);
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
  // checked too, and when it was another version, that stays at DisplacedPath() until the
  // object goes. Nothing when anything fails.
  std::optional<TReplaceResult> ReplaceVersion(const std::optional<TFileVersion>& read);
  const std::filesystem::path& DisplacedPath() const { return path_; }

 private:
  bool Open();
  bool TakePlace();

  std::filesystem::path file_;
  std::filesystem::path path_;  // empty once it took the file's place
  TDescriptor fd_;
};

// Removes what saves of `file` that were killed left beside it, skipping any file that a
// running save still holds.
void ClearLeftoverTempFiles(const std::filesystem::path& file);
