/*
 * Loads a file once and keeps its bytes beside the text parsed from them. Reads and writes touch
 * only that text until an update call puts it on disk.
 */
#include "scores/ini_file.h"

#include <utility>

#include "scores/write_error.h"

// The path is copied, not moved, because ReadWholeFile needs it too and the arguments' evaluation
// order is unspecified.
TIniFile::TIniFile(std::filesystem::path file) : TIniFile(file, ReadWholeFile(file)) {}

TIniFile::TIniFile(std::filesystem::path file, TFileContent content)
    : File(std::move(file)), Content(std::move(content)), Text(Content.Bytes) {}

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
  std::string text = Text.Text();
  // Text equal to the bytes read leaves the file untouched.
  if (WasRead() && text == Content.Bytes) return {};
  return ReplaceReadFile(File, text, Content.Version);
}
