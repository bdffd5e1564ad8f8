#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

enum class TFileState { Missing, Read, Unreadable };

struct TFileContent {
  TFileState State = TFileState::Missing;
  std::string Bytes;
  std::string Problem;  // why an Unreadable file could not be read
};

// Larger files are not read, so a huge file costs neither time nor memory.
inline constexpr std::size_t MaxFileSize = 1024 * 1024;

// Only a regular file of at most MaxFileSize bytes can be read; anything else that stands at the
// path is Unreadable. A symbolic link is followed.
TFileContent ReadWholeFile(const std::filesystem::path& file);

// Replaces the file all at once: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the old one, keeping the old one's permission bits. When
// `file` is a symbolic link, the file it names is replaced and the link stays. What killed saves
// left is cleared first. Throws TWriteError when anything fails, or when an existing file isn't
// a regular file, has no owner write bit or may not be written by this user; the old file then
// stays as it was and no temporary file is left behind.
void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);
