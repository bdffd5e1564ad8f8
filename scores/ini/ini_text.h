// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scores/ini/text_encoding.h"

// The text of an initialization file: "[section]" lines, "key=value" lines and comment lines
// starting with ';'. It holds the file's bytes; values are decoded line by line and written in
// the file's encoding (see line_decoding.h). Reading follows the classic profile-file rules:
// names match regardless of case, white space around keys and values is ignored, one pair of
// matching quotes around a value is taken off. Writing changes only the line of a key written
// with a new value (or one written whose bytes would read differently after the writes turned
// the file's encoding) and keeps every other line, byte for byte with its ending, as it was.
class TIniText {
 public:
  // The most characters a value reads as.
  static constexpr std::size_t MaxValueLength = 1023;

  TIniText() = default;
  explicit TIniText(std::string_view bytes);

  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;

  // Control characters are written as spaces and the value is cut to MaxValueLength
  // characters; what is left, ReadString gives back unchanged. A line that reads as the value
  // already stays as it is, control characters and all.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;

  // What WriteString keeps of a value.
  static std::string PrintableValue(std::string_view value);

 private:
  struct TLine {
    std::string Bytes;   // as read or written
    std::string Ending;  // "\n", "\r\n", or empty on a last line that has none
  };

  // A value written, as its line is to read (as PrintableValue gave it, or as the line kept
  // read), under names in lower case.
  struct TWritten {
    std::string Section;
    std::string Key;
    std::string Value;
  };

  std::string ValueAt(std::size_t index, TTextEncoding file) const;
  std::string Joined() const;
  TTextEncoding VotedEncoding() const;
  void SettleEncoding();
  void RewriteValue(std::size_t index, const std::string& printable, TTextEncoding file);
  std::optional<std::size_t> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
  std::size_t EndOfSection(std::size_t header) const;
  void InsertLine(std::size_t index, std::string text);

  bool hasBom_ = false;
  TTextEncoding encoding_ = TTextEncoding::Utf8;  // as read, so the same for every write
  std::string newLine_ = "\n";
  std::vector<TLine> lines_;
  std::vector<TWritten> written_;
};
