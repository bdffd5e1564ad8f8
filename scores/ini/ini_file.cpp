// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ini/ini_file.h"

#include <utility>

#include "scores/files/write_error.h"

// Edits a copy of the file's text in memory and saves it against the version first read.
TIniFile::TIniFile(std::filesystem::path file) : TIniFile(file, ReadWholeFile(file)) {}

// text_ is built from content_, so content_ must stay declared before it.
TIniFile::TIniFile(std::filesystem::path file, TFileContent content)
    : file_(std::move(file)), content_(std::move(content)), text_(content_.Bytes) {}

std::optional<std::string> TIniFile::ReadString(std::string_view section,
                                                std::string_view key) const {
  return text_.ReadString(section, key);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  text_.WriteString(section, key, value);
}

TReplacement TIniFile::UpdateReadFile() const {
  if (content_.State == TFileState::Unreadable) throw TWriteError(file_);
  std::string text = text_.Text();
  // A missing file does not take this way out, so even an empty text creates it.
  if (WasRead() && text == content_.Bytes) return {};
  return ReplaceReadFile(file_, text, content_.Version);
}
