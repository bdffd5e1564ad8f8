#include "scores/ini_file.h"

#include <utility>

#include "scores/write_error.h"

TIniFile::TIniFile(std::filesystem::path file) : TIniFile(file, ReadWholeFile(file)) {}

TIniFile::TIniFile(std::filesystem::path file, TFileContent content)
    : File(std::move(file)), Text(content.Bytes) {
  content.Bytes = {};
  Content = std::move(content);
}

std::optional<std::string> TIniFile::ReadString(std::string_view section,
                                                std::string_view key) const {
  return Text.ReadString(section, key);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Text.WriteString(section, key, value);
}

void TIniFile::UpdateFile() const {
  if (Content.State == TFileState::Unreadable) throw TWriteError(File);
  ReplaceWholeFile(File, Text.Text());
}

TReplacement TIniFile::UpdateReadFile() const {
  if (Content.State == TFileState::Unreadable) throw TWriteError(File);
  return ReplaceReadFile(File, Text.Text(), Content.Version);
}
