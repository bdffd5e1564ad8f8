// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scores/files/descriptor.h"
#include "scores/files/file_version.h"

enum class TFileState { Missing, Read, Unreadable };

struct TFileContent {
  TFileState State = TFileState::Missing;
  std::string Bytes;
  std::string Problem;                  // why an Unreadable file could not be read
  std::optional<TFileVersion> Version;  // of a file Read
  TDescriptor Open;                     // a file Read, held open so its version stays its own
};

// Larger files are not read, so a huge file costs neither time nor memory.
inline constexpr std::size_t MaxFileSize = 1024 * 1024;

// Only a regular file of at most MaxFileSize bytes can be read; anything else that stands at the
// path is Unreadable. A symbolic link is followed only as LinkTarget does: one that someone else
// made is Unreadable, with the problem naming it.
TFileContent ReadWholeFile(const std::filesystem::path& file);

struct TReplacement {
  TReplaceResult Result = TReplaceResult::Replaced;
  TFileContent Displaced;  // with ReplacedOther: the version that the bytes took the place of
};

// Replaces the file all at once, but only in place of the version of the file that was read (of
// no file, when it is empty); see TTempFile::ReplaceVersion. The bytes go to a temporary file in
// the same folder, which is flushed to disk and put in the old one's place, keeping the old one's
// owner, group and permission bits as far as the system lets this user (root: always). When
// `file` is a symbolic link that LinkTarget follows, the file it names is replaced and the link
// stays; one that it does not follow fails and stays as it is. What killed saves left is cleared
// first. When another version stands there by the time the bytes are on disk,
// nothing is replaced; one that came at the last instant is handed back, so that its content can
// be saved again. Throws TWriteError when anything fails, when the bytes are more than
// MaxFileSize (a file that could not be read back), or when an existing file isn't a regular
// file, has no owner write bit or may not be written by this user; the old file then stays as it
// was and no temporary file is left behind.
TReplacement ReplaceReadFile(const std::filesystem::path& file, std::string_view bytes,
                             const std::optional<TFileVersion>& read);
