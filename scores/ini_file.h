#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scores/ini_text.h"

// An initialization file on disk, read once when the accessor is made, line by line as UTF-8 or
// CP949 (see TIniText). Writes collect in memory until UpdateFile.
class TIniFile {
 public:
  // A missing or unreadable file reads as empty.
  explicit TIniFile(std::filesystem::path file);

  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  // Writes the whole text back all at once, each line not written with a new value as it was
  // read. Throws TWriteError and leaves the file as it was when that fails, and also when the
  // file exists but could not be read, since writing would lose what it holds.
  void UpdateFile() const;

  // Why the file exists but was not read; empty when it was read or is missing.
  const std::string& ReadProblem() const { return Problem; }

 private:
  std::filesystem::path File;
  bool Unreadable = false;
  std::string Problem;
  TIniText Text;
};
