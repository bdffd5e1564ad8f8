#include "scores/ini_text.h"

#include <algorithm>
#include <utility>
#include <vector>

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
  if (text.size() <= count) return text;  // no fewer bytes than characters
  std::size_t length = 0;
  for (; count > 0 && length < text.size(); --count)
    length += DecodeUtf8Char(text.substr(length)).Length;
  return text.substr(0, length);
}

// Names match regardless of the case of ASCII letters.
std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// Quotes keep white space at either end and a leading quote that reading would take off.
std::string Quoted(const std::string& printable) {
  const bool needsQuotes =
      !printable.empty() &&
      (IsSpace(printable.front()) || IsSpace(printable.back()) || IsQuote(printable.front()));
  return needsQuotes ? '"' + printable + '"' : printable;
}

}  // namespace

TIniText::TLine::TLine(std::string text, std::string ending)
    : Text(std::move(text)), Ending(std::move(ending)) {
  const std::string_view line = Text;
  Vote.Count(line);
  const std::string_view content = Trim(line);
  if (content.starts_with(';')) return;
  if (const auto close = content.rfind(']'); content.starts_with('[') && close != content.npos) {
    Kind = TKind::Section;
    Name = NameKey(Trim(content.substr(1, close - 1)));
  } else if (const auto equals = line.find('='); equals != line.npos) {
    Kind = TKind::Key;
    Name = NameKey(Trim(line.substr(0, equals)));
    ValueStart = equals + 1;
  }
}

TIniText::TIniText(std::string_view bytes) {
  if (bytes.starts_with(Utf8Bom)) {
    HasBom = true;
    bytes.remove_prefix(Utf8Bom.size());
  }
  Lines.reserve(static_cast<std::size_t>(std::ranges::count(bytes, '\n')) + 1);
  while (!bytes.empty()) {
    const auto lineFeed = bytes.find('\n');
    if (lineFeed == std::string_view::npos) {
      Lines.emplace_back(std::string(bytes), "");
      break;
    }
    std::string_view text = bytes.substr(0, lineFeed);
    const bool crlf = text.ends_with('\r');
    if (crlf) text.remove_suffix(1);
    Lines.emplace_back(std::string(text), crlf ? "\r\n" : "\n");
    bytes.remove_prefix(lineFeed + 1);
  }
  Encoding = Vote();
  if (!Lines.empty() && !Lines.front().Ending.empty()) NewLine = Lines.front().Ending;
}

std::optional<std::string> TIniText::ReadString(std::string_view section,
                                                std::string_view key) const {
  const std::optional<std::size_t> index = FindKey(section, key);
  if (!index) return std::nullopt;
  return ValueAt(*index, Encoding);
}

void TIniText::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::optional<std::size_t> index = FindKey(section, key);
  const std::string printable = PrintableValue(value);
  // A line that already reads as the value stays as it is, byte for byte, even with the control
  // characters that writing would turn into spaces, so a value read is kept as it was.
  std::optional<std::string> present;
  if (index) present = ValueAt(*index, Encoding);
  const bool kept = present && (*present == printable || *present == value);
  TWritten written{NameKey(section), NameKey(key), kept ? *present : printable};
  std::erase_if(Written, [&written](const TWritten& w) {
    return w.Section == written.Section && w.Key == written.Key;
  });
  Written.push_back(std::move(written));
  if (kept) return;
  const std::string encoded = EncodeText(Quoted(printable), Encoding);
  if (index) {
    TLine& line = Lines[*index];
    line.Text.resize(line.ValueStart);
    line = TLine(std::move(line.Text) + encoded, std::move(line.Ending));
    return;
  }
  std::size_t at = Lines.size();
  if (const std::optional<std::size_t> header = FindSection(section)) {
    at = EndOfSection(*header);
  } else {
    if (!Lines.empty() && !Trim(Lines.back().Text).empty()) InsertLine(Lines.size(), "");
    InsertLine(Lines.size(), "[" + std::string(section) + "]");
    at = Lines.size();
  }
  InsertLine(at, std::string(key) + "=" + encoded);
}

std::string TIniText::Text() const {
  // While the lines vote as they did when read, every value written reads back as written.
  if (Vote() == Encoding) return Joined();
  TIniText settled = *this;
  settled.SettleEncoding();
  return settled.Joined();
}

std::string TIniText::Joined() const {
  std::string text = HasBom ? std::string(Utf8Bom) : std::string();
  std::size_t size = text.size();
  for (const TLine& line : Lines) size += line.Text.size() + line.Ending.size();
  text.reserve(size);
  for (const TLine& line : Lines) {
    text += line.Text;
    text += line.Ending;
  }
  return text;
}

std::string TIniText::ValueAt(std::size_t index, TTextEncoding file) const {
  const TLine& line = Lines[index];
  const std::string_view bytes = Unquote(Trim(std::string_view(line.Text).substr(line.ValueStart)));
  std::string value = DecodeText(bytes, LineEncoding(line.Text, file));
  value.resize(FirstChars(value, MaxValueLength).size());
  return value;
}

TTextEncoding TIniText::Vote() const {
  TEncodingVote vote;
  for (const TLine& line : Lines) vote.Add(line.Vote);
  return vote.Result();
}

// Writing can change the encoding the lines vote for, and with it how a line valid in both
// encodings reads: such a written key is written again until each reads as written.
void TIniText::SettleEncoding() {
  for (int round = 0; round < 3; ++round) {
    const TTextEncoding file = Vote();
    bool rewritten = false;
    for (const TWritten& written : Written) {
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
  const std::string prefix = Lines[index].Text.substr(0, Lines[index].ValueStart);
  const TTextEncoding other =
      file == TTextEncoding::Utf8 ? TTextEncoding::Cp949 : TTextEncoding::Utf8;
  for (const TTextEncoding encoding : {file, other}) {
    TLine& line = Lines[index];
    line = TLine(prefix + EncodeText(Quoted(printable), encoding), std::move(line.Ending));
    if (ValueAt(index, file) == printable) return;
  }
}

std::optional<std::size_t> TIniText::FindSection(std::string_view section) const {
  const std::string name = NameKey(section);
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (Lines[i].Kind == TKind::Section && Lines[i].Name == name) return i;
  }
  return std::nullopt;
}

// A section may appear more than once; the first matching key counts. Keys before the first
// section belong to none.
std::optional<std::size_t> TIniText::FindKey(std::string_view section, std::string_view key) const {
  const std::string sectionName = NameKey(section);
  const std::string keyName = NameKey(key);
  bool inSection = false;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (Lines[i].Kind == TKind::Section) inSection = Lines[i].Name == sectionName;
    if (Lines[i].Kind == TKind::Key && inSection && Lines[i].Name == keyName) return i;
  }
  return std::nullopt;
}

// Just past the section's last key line, so that blank lines and comments that end the
// section stay in front of the next one.
std::size_t TIniText::EndOfSection(std::size_t header) const {
  std::size_t end = header + 1;
  for (std::size_t i = header + 1; i < Lines.size() && Lines[i].Kind != TKind::Section; ++i) {
    if (Lines[i].Kind == TKind::Key) end = i + 1;
  }
  return end;
}

void TIniText::InsertLine(std::size_t index, std::string text) {
  if (index > 0 && Lines[index - 1].Ending.empty()) Lines[index - 1].Ending = NewLine;
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(index), TLine(std::move(text), NewLine));
}

// Valid UTF-8 without control characters, at most MaxValueLength characters long.
std::string TIniText::PrintableValue(std::string_view value) {
  std::string result;
  result.reserve(value.size());
  for (std::size_t count = 0; !value.empty() && count < MaxValueLength; ++count) {
    if (const auto byte = static_cast<unsigned char>(value.front()); byte < 0x80) {
      result.push_back(IsControl(byte) ? ' ' : value.front());
      value.remove_prefix(1);
      continue;
    }
    const TUtf8Char ch = DecodeUtf8Char(value);
    AppendUtf8(result, IsControl(ch.Code) ? U' ' : ch.Code);
    value.remove_prefix(ch.Length);
  }
  return result;
}
