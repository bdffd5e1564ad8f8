/*
 * Ties an ini text in memory to its file. The constructor reads the file once, lookups and writes
 * then go to the text alone, and UpdateFile puts the whole text back on disk.
 */
#include "scores/ini_file.h"

#include <utility>

#include "scores/whole_file.h"
#include "scores/write_error.h"

TIniFile::TIniFile(std::filesystem::path file) : File(std::move(file)) {
  TFileContent content = ReadWholeFile(File);
  // Kept so that UpdateFile can refuse to overwrite the file.
  Unreadable = content.State == TFileState::Unreadable;
  Problem = std::move(content.Problem);
  Text = TIniText(content.Bytes);
}

std::optional<std::string> TIniFile::ReadString(std::string_view section,
                                                std::string_view key) const {
  return Text.ReadString(section, key);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Text.WriteString(section, key, value);
}

void TIniFile::UpdateFile() const {
  if (Unreadable) throw TWriteError(File);
  ReplaceWholeFile(File, Text.Text());
}
