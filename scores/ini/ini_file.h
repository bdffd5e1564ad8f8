// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scores/files/whole_file.h"
#include "scores/ini/ini_text.h"

// An initialization file on disk, read once when the accessor is made, line by line as UTF-8 or
// CP949 (see TIniText). Writes collect in memory until UpdateReadFile.
class TIniFile {
 public:
  // A missing or unreadable file reads as empty.
  explicit TIniFile(std::filesystem::path file);
  // The file as it was read already.
  TIniFile(std::filesystem::path file, TFileContent content);

  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  // Writes the whole text back all at once, each line not written with a new value as it was
  // read, but only in place of the version of the file that was read (see ReplaceReadFile),
  // which stays open meanwhile; a file that holds the text already is left as it is. Throws
  // TWriteError and leaves the file as it was when that fails, and also when the file exists
  // but could not be read, since writing would lose what it holds.
  TReplacement UpdateReadFile() const;

  // The file was there and was read.
  bool WasRead() const { return content_.State == TFileState::Read; }
  // Why the file exists but was not read; empty when it was read or is missing.
  const std::string& ReadProblem() const { return content_.Problem; }

 private:
  std::filesystem::path file_;
  TFileContent content_;
  TIniText text_;
};
