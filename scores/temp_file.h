#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "scores/descriptor.h"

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
  bool SetMode(mode_t mode);
  bool Write(std::string_view bytes);

  // Flushes the content to disk and renames it over the file.
  bool ReplaceFile();

 private:
  bool OpenUnnamed();
  bool OpenNamed();
  bool GiveName();

  std::filesystem::path File;
  std::filesystem::path Path;  // empty while the file has no name
  TDescriptor Fd;
};

// Removes what saves of `file` that were killed left beside it, skipping any file that a
// running save still holds.
void ClearLeftoverTempFiles(const std::filesystem::path& file);
