// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ini/ini_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "scores/ini/encoding_vote.h"
#include "scores/ini/line_decoding.h"
#include "scores/ini/text_encoding.h"

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

bool IsC0OrC1Control(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

std::string_view FirstChars(std::string_view text, std::size_t count) {
  if (text.size() <= count) return text;  // no fewer bytes than characters
  std::size_t length = 0;
  for (; count > 0 && length < text.size(); --count)
    length += DecodeUtf8Char(text.substr(length)).Length;
  return text.substr(0, length);
}

// Names match regardless of the case of ASCII letters.
std::string CaseFolded(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// Quotes keep white space at either end and a leading quote that reading would take off.
std::string QuotedWhereNeeded(const std::string& printable) {
  const bool needsQuotes =
      !printable.empty() &&
      (IsSpace(printable.front()) || IsSpace(printable.back()) || IsQuote(printable.front()));
  return needsQuotes ? '"' + printable + '"' : printable;
}

enum class TKind { Other, Section, Key };

// What a line is: a section header, a key with its value, or anything else.
struct TParsedLine {
  TKind Kind = TKind::Other;
  std::string Name;            // of a section or key, in lower case
  std::size_t ValueStart = 0;  // key lines: just past the '='
};

TParsedLine ParseLine(std::string_view line) {
  const std::string_view content = Trim(line);
  if (content.starts_with(';')) return {};
  if (const auto close = content.rfind(']'); content.starts_with('[') && close != content.npos)
    return {TKind::Section, CaseFolded(Trim(content.substr(1, close - 1))), 0};
  if (const auto equals = line.find('='); equals != line.npos)
    return {TKind::Key, CaseFolded(Trim(line.substr(0, equals))), equals + 1};
  return {};
}

}  // namespace

TIniText::TIniText(std::string_view bytes) {
  if (bytes.starts_with(Utf8Bom)) {
    hasBom_ = true;
    bytes.remove_prefix(Utf8Bom.size());
  }
  while (!bytes.empty()) {
    const auto lineFeed = bytes.find('\n');
    if (lineFeed == std::string_view::npos) {
      lines_.push_back({std::string(bytes), ""});
      break;
    }
    std::string_view text = bytes.substr(0, lineFeed);
    const bool crlf = text.ends_with('\r');
    if (crlf) text.remove_suffix(1);
    lines_.push_back({std::string(text), crlf ? "\r\n" : "\n"});
    bytes.remove_prefix(lineFeed + 1);
  }
  encoding_ = VotedEncoding();
  if (!lines_.empty() && !lines_.front().Ending.empty()) newLine_ = lines_.front().Ending;
}

std::optional<std::string> TIniText::ReadString(std::string_view section,
                                                std::string_view key) const {
  const std::optional<std::size_t> index = FindKey(section, key);
  if (!index) return std::nullopt;
  return ValueAt(*index, encoding_);
}

void TIniText::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::optional<std::size_t> index = FindKey(section, key);
  const std::string printable = PrintableValue(value);
  // A line that already reads as the value stays as it is, byte for byte, even with the control
  // characters that writing would turn into spaces, so a value read is kept as it was.
  std::optional<std::string> present;
  if (index) present = ValueAt(*index, encoding_);
  const bool kept = present && (*present == printable || *present == value);
  TWritten written{CaseFolded(section), CaseFolded(key), kept ? *present : printable};
  std::erase_if(written_, [&written](const TWritten& w) {
    return w.Section == written.Section && w.Key == written.Key;
  });
  written_.push_back(std::move(written));
  if (kept) return;
  const std::string encoded = EncodeText(QuotedWhereNeeded(printable), encoding_);
  if (index) {
    TLine& line = lines_[*index];
    line.Bytes.resize(ParseLine(line.Bytes).ValueStart);
    line.Bytes += encoded;
    return;
  }
  std::size_t at = lines_.size();
  if (const std::optional<std::size_t> header = FindSection(section)) {
    at = EndOfSection(*header);
  } else {
    if (!lines_.empty() && !Trim(lines_.back().Bytes).empty()) InsertLine(lines_.size(), "");
    InsertLine(lines_.size(), "[" + std::string(section) + "]");
    at = lines_.size();
  }
  InsertLine(at, std::string(key) + "=" + encoded);
}

std::string TIniText::Text() const {
  // While the lines vote as they did when read, every value written reads back as written.
  if (VotedEncoding() == encoding_) return Joined();
  TIniText settled = *this;
  settled.SettleEncoding();
  return settled.Joined();
}

std::string TIniText::Joined() const {
  std::string text = hasBom_ ? std::string(Utf8Bom) : std::string();
  for (const TLine& line : lines_) text += line.Bytes + line.Ending;
  return text;
}

std::string TIniText::ValueAt(std::size_t index, TTextEncoding file) const {
  const std::string_view line = lines_[index].Bytes;
  const std::string_view bytes = Unquote(Trim(line.substr(ParseLine(line).ValueStart)));
  std::string value = DecodeText(bytes, LineEncoding(line, file));
  value.resize(FirstChars(value, MaxValueLength).size());
  return value;
}

TTextEncoding TIniText::VotedEncoding() const {
  TEncodingVote vote;
  for (const TLine& line : lines_) vote.Count(line.Bytes);
  return vote.Result();
}

// Writing can change the encoding the lines vote for, and with it how a line valid in both
// encodings reads: such a written key is written again until each reads as written.
void TIniText::SettleEncoding() {
  for (int round = 0; round < 3; ++round) {
    const TTextEncoding file = VotedEncoding();
    bool rewritten = false;
    for (const TWritten& written : written_) {
      const std::optional<std::size_t> index = FindKey(written.Section, written.Key);
      if (!index || ValueAt(*index, file) == written.Value) continue;
      RewriteValue(*index, written.Value, file);
      rewritten = true;
    }
    if (!rewritten) return;
  }
}

// In the file's encoding if that reads back as the value, else in the other.
void TIniText::RewriteValue(std::size_t index, const std::string& printable, TTextEncoding file) {
  std::string& line = lines_[index].Bytes;
  const std::string prefix = line.substr(0, ParseLine(line).ValueStart);
  const TTextEncoding other =
      file == TTextEncoding::Utf8 ? TTextEncoding::Cp949 : TTextEncoding::Utf8;
  for (const TTextEncoding encoding : {file, other}) {
    line = prefix + EncodeText(QuotedWhereNeeded(printable), encoding);
    if (ValueAt(index, file) == printable) return;
  }
}

std::optional<std::size_t> TIniText::FindSection(std::string_view section) const {
  const std::string name = CaseFolded(section);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const TParsedLine parsed = ParseLine(lines_[i].Bytes);
    if (parsed.Kind == TKind::Section && parsed.Name == name) return i;
  }
  return std::nullopt;
}

// A section may appear more than once; the first matching key counts. Keys before the first
// section belong to none.
std::optional<std::size_t> TIniText::FindKey(std::string_view section, std::string_view key) const {
  const std::string sectionName = CaseFolded(section);
  const std::string keyName = CaseFolded(key);
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const TParsedLine parsed = ParseLine(lines_[i].Bytes);
    if (parsed.Kind == TKind::Section) inSection = parsed.Name == sectionName;
    if (parsed.Kind == TKind::Key && inSection && parsed.Name == keyName) return i;
  }
  return std::nullopt;
}

// Just past the section's last key line, so that blank lines and comments that end the
// section stay in front of the next one.
std::size_t TIniText::EndOfSection(std::size_t header) const {
  std::size_t end = header + 1;
  for (std::size_t i = header + 1; i < lines_.size(); ++i) {
    const TKind kind = ParseLine(lines_[i].Bytes).Kind;
    if (kind == TKind::Section) break;
    if (kind == TKind::Key) end = i + 1;
  }
  return end;
}

void TIniText::InsertLine(std::size_t index, std::string text) {
  if (index > 0 && lines_[index - 1].Ending.empty()) lines_[index - 1].Ending = newLine_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), {std::move(text), newLine_});
}

// Valid UTF-8 without control characters, at most MaxValueLength characters long.
std::string TIniText::PrintableValue(std::string_view value) {
  std::string result;
  result.reserve(value.size());
  for (std::size_t count = 0; !value.empty() && count < MaxValueLength; ++count) {
    if (const auto byte = static_cast<unsigned char>(value.front()); byte < 0x80) {
      result.push_back(IsC0OrC1Control(byte) ? ' ' : value.front());
      value.remove_prefix(1);
      continue;
    }
    const TUtf8Char ch = DecodeUtf8Char(value);
    AppendUtf8(result, IsC0OrC1Control(ch.Code) ? U' ' : ch.Code);
    value.remove_prefix(ch.Length);
  }
  return result;
}
