#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scores/descriptor.h"
#include "scores/file_version.h"

// The new content of a file, written beside it and put in its place all at once. Where the
// filesystem allows it the file has no name until that last step, so a process killed before
// it leaves nothing behind; elsewhere it is named ".<name>.<number>.tmp" from the start. Either
// way it stays locked (flock) while its process lives, which tells a leftover from a save still
// in progress.
class TTempFile {
 public:
  explicit TTempFile(const std::filesystem::path& file);
  ~TTempFile();
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  bool IsOpen() const { return Fd.IsOpen(); }
  // The owner, group and permission bits of the file it is to replace, as far as the system
  // lets this user give them; false when the bits can't be set.
  bool KeepOwnerAndMode(const struct stat& old);
  bool Write(std::string_view bytes);

  // Flushes the content to disk and renames it over the file.
  bool ReplaceFile();

  // Flushes the content to disk and puts it in the file's place, but only in place of the
  // version `read` (of no file, when it is empty), as it stands once the content is on disk.
  // Where the filesystem can swap two names at once, what the content took the place of is
  // checked too, and when it was another version, that stays at DisplacedPath() until the
  // object goes. Nothing when anything fails.
  std::optional<TReplaceResult> ReplaceVersion(const std::optional<TFileVersion>& read);
  const std::filesystem::path& DisplacedPath() const { return Path; }

 private:
  bool OpenUnnamed();
  bool OpenNamed();
  bool GiveName();
  bool Flush();
  bool TakePlace();

  std::filesystem::path File;
  std::filesystem::path Path;  // empty while the file has no name
  TDescriptor Fd;
};

// Removes what saves of `file` that were killed left beside it, skipping any file that a
// running save still holds.
void ClearLeftoverTempFiles(const std::filesystem::path& file);
