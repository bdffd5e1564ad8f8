#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scores/line_encoding.h"

// The text of an initialization file: "[section]" lines, "key=value" lines and comment lines
// starting with ';'. It holds the file's bytes; values are decoded line by line and written in
// the file's encoding (see line_encoding.h). Reading follows the classic profile-file rules:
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
  enum class TKind { Other, Section, Key };

  // A line's bytes with what they were parsed as, so that lookups need not parse again.
  struct TLine {
    TLine(std::string text, std::string ending);

    std::string Text;    // the bytes as read or written
    std::string Ending;  // "\n", "\r\n", or empty on a last line that has none
    TKind Kind = TKind::Other;
    std::string Name;            // of a section or key, in lower case
    std::size_t ValueStart = 0;  // key lines: just past the '='
    TEncodingVote Vote;          // of this line alone, counted once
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
  TTextEncoding Vote() const;
  void SettleEncoding();
  void RewriteValue(std::size_t index, const std::string& printable, TTextEncoding file);
  std::optional<std::size_t> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
  std::size_t EndOfSection(std::size_t header) const;
  void InsertLine(std::size_t index, std::string text);

  bool HasBom = false;
  TTextEncoding Encoding = TTextEncoding::Utf8;  // as read, so the same for every write
  std::string NewLine = "\n";
  std::vector<TLine> Lines;
  std::vector<TWritten> Written;
};
