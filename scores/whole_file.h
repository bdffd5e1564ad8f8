#pragma once

#include <filesystem>
#include <string>
#include <string_view>

enum class TFileState { Missing, Read, Unreadable };

struct TFileContent {
  TFileState State = TFileState::Missing;
  std::string Bytes;
};

// Only a regular file can be read; anything else that stands at the path is Unreadable.
TFileContent ReadWholeFile(const std::filesystem::path& file);

// Replaces the file all at once: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the old one, keeping the old one's permission bits. Throws
// TWriteError when anything fails, or when an existing file has no owner write bit or isn't a
// regular file; the old file then stays as it was and no temporary file is left behind.
void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);
