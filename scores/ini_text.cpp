#include "scores/ini_text.h"

#include <algorithm>
#include <utility>

#include "scores/line_encoding.h"
#include "scores/text_encoding.h"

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

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

std::string_view FirstChars(std::string_view text, std::size_t count) {
  std::size_t length = 0;
  for (; count > 0 && length < text.size(); --count)
    length += DecodeUtf8Char(text.substr(length)).Length;
  return text.substr(0, length);
}

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::ranges::equal(a, b, {}, lower, lower);
}

struct TLineParts {
  enum class TKind { Other, Section, Key };
  TKind Kind = TKind::Other;
  std::string_view Name;
  std::size_t ValueStart = 0;  // key lines: just past the '='
};

TLineParts ParseLine(std::string_view line) {
  const std::string_view content = Trim(line);
  if (content.starts_with(';')) return {};
  if (content.starts_with('[')) {
    if (const auto close = content.rfind(']'); close != std::string_view::npos)
      return {TLineParts::TKind::Section, Trim(content.substr(1, close - 1))};
  }
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return {TLineParts::TKind::Key, Trim(line.substr(0, equals)), equals + 1};
}

// Quotes keep white space at either end and a leading quote that reading would take off.
std::string EncodeValue(std::string_view value) {
  std::string printable = TIniText::PrintableValue(value);
  const bool needsQuotes =
      !printable.empty() &&
      (IsSpace(printable.front()) || IsSpace(printable.back()) || IsQuote(printable.front()));
  return needsQuotes ? '"' + printable + '"' : printable;
}

}  // namespace

TIniText::TIniText(std::string_view bytes) {
  if (bytes.starts_with(Utf8Bom)) {
    HasBom = true;
    bytes.remove_prefix(Utf8Bom.size());
  }
  TEncodingVote vote;
  while (!bytes.empty()) {
    const auto lineFeed = bytes.find('\n');
    if (lineFeed == std::string_view::npos) {
      Lines.push_back({std::string(bytes), ""});
      vote.Count(bytes);
      break;
    }
    std::string_view text = bytes.substr(0, lineFeed);
    const bool crlf = text.ends_with('\r');
    if (crlf) text.remove_suffix(1);
    Lines.push_back({std::string(text), crlf ? "\r\n" : "\n"});
    vote.Count(text);
    bytes.remove_prefix(lineFeed + 1);
  }
  Encoding = vote.Result();
  if (!Lines.empty() && !Lines.front().Ending.empty()) NewLine = Lines.front().Ending;
}

std::optional<std::string> TIniText::ReadString(std::string_view section,
                                                std::string_view key) const {
  const std::optional<std::size_t> index = FindKey(section, key);
  if (!index) return std::nullopt;
  const std::string_view line = Lines[*index].Text;
  const std::string_view bytes = Unquote(Trim(line.substr(ParseLine(line).ValueStart)));
  const std::string value = DecodeText(bytes, LineEncoding(line, Encoding));
  return std::string(FirstChars(value, MaxValueLength));
}

void TIniText::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string encoded = EncodeText(EncodeValue(value), Encoding);
  if (const std::optional<std::size_t> index = FindKey(section, key)) {
    // A line that already reads as the value stays as it is, byte for byte.
    if (ReadString(section, key) == PrintableValue(value)) return;
    std::string& line = Lines[*index].Text;
    line = line.substr(0, ParseLine(line).ValueStart) + encoded;
    return;
  }
  std::string keyLine = std::string(key) + "=" + encoded;
  if (const std::optional<std::size_t> header = FindSection(section)) {
    InsertLine(EndOfSection(*header), std::move(keyLine));
    return;
  }
  if (!Lines.empty() && !Trim(Lines.back().Text).empty()) InsertLine(Lines.size(), "");
  InsertLine(Lines.size(), "[" + std::string(section) + "]");
  InsertLine(Lines.size(), std::move(keyLine));
}

std::string TIniText::Text() const {
  std::string text = HasBom ? std::string(Utf8Bom) : std::string();
  for (const TLine& line : Lines) text += line.Text + line.Ending;
  return text;
}

std::optional<std::size_t> TIniText::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const TLineParts parts = ParseLine(Lines[i].Text);
    if (parts.Kind == TLineParts::TKind::Section && SameName(parts.Name, section)) return i;
  }
  return std::nullopt;
}

// A section may appear more than once; the first matching key counts.
std::optional<std::size_t> TIniText::FindKey(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const TLineParts parts = ParseLine(Lines[i].Text);
    if (parts.Kind == TLineParts::TKind::Section) inSection = SameName(parts.Name, section);
    if (parts.Kind == TLineParts::TKind::Key && inSection && SameName(parts.Name, key)) return i;
  }
  return std::nullopt;
}

// Just past the section's last key line, so that blank lines and comments that end the
// section stay in front of the next one.
std::size_t TIniText::EndOfSection(std::size_t header) const {
  std::size_t end = header + 1;
  for (std::size_t i = header + 1; i < Lines.size(); ++i) {
    const TLineParts parts = ParseLine(Lines[i].Text);
    if (parts.Kind == TLineParts::TKind::Section) break;
    if (parts.Kind == TLineParts::TKind::Key) end = i + 1;
  }
  return end;
}

void TIniText::InsertLine(std::size_t index, std::string text) {
  if (index > 0 && Lines[index - 1].Ending.empty()) Lines[index - 1].Ending = NewLine;
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(index), {std::move(text), NewLine});
}

// Valid UTF-8 without control characters, at most MaxValueLength characters long.
std::string TIniText::PrintableValue(std::string_view value) {
  std::string result;
  for (std::size_t count = 0; !value.empty() && count < MaxValueLength; ++count) {
    const TUtf8Char ch = DecodeUtf8Char(value);
    AppendUtf8(result, IsControl(ch.Code) ? U' ' : ch.Code);
    value.remove_prefix(ch.Length);
  }
  return result;
}
