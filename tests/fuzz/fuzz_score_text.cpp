// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target on the score file's text in memory: line decoding, the INI text, score text
// and the merge of two tables. The input is a file's bytes, optionally followed by four NULs and
// the bytes that the table to save is made from; without them the table read from the file is
// saved again.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ambiguous_name.h"
#include "scores/ini/ini_text.h"
#include "scores/ini/line_decoding.h"
#include "scores/ini/number_text.h"
#include "scores/ini/text_encoding.h"
#include "scores/table/score_list.h"
#include "scores/table/score_merge.h"

namespace {

constexpr std::string_view TableMark{"\0\0\0\0", 4};
constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::size_t KeyCount = 2 * ScoreCount;

// Aborting lets libFuzzer keep the input that broke the rule.
void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", rule);
  std::abort();
}

// The keys a save writes: "Name0" .. "Name9" of "ScoreName", then "Score0" .. "Score9" of
// "Score", as indexes 0 .. 19.
struct TKey {
  std::string_view Section;
  std::string Name;
};

const std::array<TKey, KeyCount>& Keys() {
  static const std::array<TKey, KeyCount> keys = [] {
    std::array<TKey, KeyCount> made;
    for (int k = 0; k < ScoreCount; ++k) {
      made[k] = {"ScoreName", "Name" + std::to_string(k)};
      made[ScoreCount + k] = {"Score", "Score" + std::to_string(k)};
    }
    return made;
  }();
  return keys;
}

using TValues = std::array<std::optional<std::string>, KeyCount>;

TValues ValuesRead(const TIniText& ini) {
  TValues values;
  for (std::size_t i = 0; i < KeyCount; ++i)
    values[i] = ini.ReadString(Keys()[i].Section, Keys()[i].Name);
  return values;
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  for (; !utf8.empty(); ++count) utf8.remove_prefix(DecodeUtf8Char(utf8).Length);
  return count;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Lines with their endings; the last may have none.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return lines;
}

std::string_view WithoutEnding(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// The ending a save gives new lines, and a last line that had none: the first line's.
std::string_view NewLineOf(const std::vector<std::string_view>& lines) {
  if (lines.empty() || !lines.front().ends_with('\n')) return "\n";
  return lines.front().ends_with("\r\n") ? "\r\n" : "\n";
}

// The index of the key a line assigns, when it is one of the keys the save writes.
std::optional<std::size_t> WrittenKeyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view name = TrimBlanks(line.substr(0, equals));
  if (name.empty() || name.back() < '0' || name.back() > '9') return std::nullopt;
  const std::size_t digit = static_cast<std::size_t>(name.back() - '0');
  const std::string_view stem = name.substr(0, name.size() - 1);
  if (SameName(stem, "name")) return digit;
  if (SameName(stem, "score")) return ScoreCount + digit;
  return std::nullopt;
}

std::optional<std::string_view> SectionOf(std::string_view line) {
  const std::string_view content = TrimBlanks(WithoutEnding(line));
  const std::size_t close = content.rfind(']');
  if (!content.starts_with('[') || close == std::string_view::npos) return std::nullopt;
  return TrimBlanks(content.substr(1, close - 1));
}

// Where the lines so far leave off: in no section, or in the one named.
class TSectionTracker {
 public:
  void Pass(std::string_view line) {
    if (const std::optional<std::string_view> section = SectionOf(line)) Current = *section;
  }
  bool Holds(std::size_t key) const { return Current && SameName(*Current, Keys()[key].Section); }

 private:
  std::optional<std::string_view> Current;
};

struct TTable {
  TScoreList List;
  std::array<std::string, KeyCount> Written;    // what is written, by key
  std::array<std::string, KeyCount> Printable;  // what of it a save keeps
};

TTable TableOf(const TScoreList& list) {
  TTable table{list, {}, {}};
  for (int k = 0; k < ScoreCount; ++k) {
    table.Written[k] = list.Cells[k].Name;
    table.Written[ScoreCount + k] = std::to_string(list.Cells[k].Score);
  }
  for (std::size_t i = 0; i < KeyCount; ++i)
    table.Printable[i] = TIniText::PrintableValue(table.Written[i]);
  return table;
}

TScoreList ListOf(const TValues& values) {
  TScoreList list;
  for (int k = 0; k < ScoreCount; ++k) {
    const std::optional<std::string>& score = values[ScoreCount + k];
    list.Cells[k] = {values[k].value_or(""), score ? ScoreTextToInt(*score).value_or(0) : 0};
  }
  return list;
}

// Each cell either one of the file's, as another copy's table shares entries with the file, or
// a new one.
TScoreList ListMadeOf(std::string_view bytes, const TScoreList& file) {
  FuzzedDataProvider provider(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  TScoreList list;
  for (TScoreCell& cell : list.Cells) {
    if (provider.ConsumeBool()) {
      cell = file.Cells[provider.ConsumeIntegralInRange(0, ScoreCount - 1)];
      continue;
    }
    cell.Name = provider.ConsumeRandomLengthString(48);
    cell.Score = provider.ConsumeIntegral<std::int32_t>();
  }
  return list;
}

void CheckReads(const TValues& values) {
  for (const std::optional<std::string>& value : values) {
    if (!value) continue;
    Require(IsValidUtf8(*value), "values read as UTF-8");
    Require(CharCount(*value) <= 1023, "values are cut to 1023 characters");
  }
}

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// CP949 holds the value, and its CP949 bytes read back as it in a CP949 file.
bool HeldByCp949(const std::string& value) {
  const std::optional<std::string> held = Utf8ToCp949(value);
  return held && DecodeText(*held, LineEncoding(*held, TTextEncoding::Cp949)) == value;
}

// A line the save wrote holds the value, in CP949 in a CP949 file where CP949 holds it, unless
// those bytes would read as other text.
void CheckWrittenLine(std::string_view line, std::size_t key, const TTable& table,
                      TTextEncoding file) {
  const std::string_view text = WithoutEnding(line);
  const std::string_view bytes = Unquoted(text.substr(text.find('=') + 1));
  const std::string& value = table.Printable[key];
  const bool cp949 = file == TTextEncoding::Cp949 && HeldByCp949(value);
  const TDecodedText decoded = cp949 ? DecodeCp949(bytes) : DecodeUtf8(bytes);
  Require(decoded.Faults == 0 && decoded.Utf8 == value,
          cp949 ? "a value CP949 holds is written in CP949 into a CP949 file"
                : "a value is written in UTF-8 into a UTF-8 file or where CP949 lacks it");
}

// Walks the lines before and after the save side by side: every line is kept byte for byte
// (the last may gain a line ending), except lines of the written keys in their sections that
// did not read as the value written, and the only lines added are such keys, their section
// headers and blank lines.
void CheckLinesKept(const std::vector<std::string_view>& old,
                    const std::vector<std::string_view>& now, const TValues& values,
                    const TTable& table, TTextEncoding file, bool encodingChanged) {
  const std::string_view newLine = NewLineOf(old);
  TSectionTracker oldSection;
  TSectionTracker newSection;
  std::size_t i = 0;
  std::size_t written = 0;
  for (const std::string_view line : now) {
    newSection.Pass(line);
    const bool last = i + 1 == old.size() && !old[i].ends_with('\n');
    const bool gainsEnding =
        last && line.starts_with(old[i]) && line.substr(old[i].size()) == newLine;
    if (i < old.size() && (line == old[i] || gainsEnding)) {
      oldSection.Pass(old[i++]);
      continue;
    }
    const std::optional<std::size_t> key = WrittenKeyOf(line);
    const std::optional<std::size_t> oldKey =
        i < old.size() ? WrittenKeyOf(old[i]) : std::optional<std::size_t>();
    const bool replaces = key && key == oldKey && oldSection.Holds(*key) &&
                          line.starts_with(old[i].substr(0, old[i].find('=') + 1));
    if (replaces) {
      Require(encodingChanged ||
                  (values[*key] != table.Printable[*key] && values[*key] != table.Written[*key]),
              "a line that reads as the value written stays as it is");
      oldSection.Pass(old[i++]);
    }
    const std::string_view text = WithoutEnding(line);
    const bool header = text == "[ScoreName]" || text == "[Score]";
    Require(replaces || text.empty() || header || (key && newSection.Holds(*key)),
            "only written keys, in their sections, are added or changed");
    if (!key) continue;
    ++written;
    // Where the save changed the file's encoding, it may have written a line again in the other.
    if (!encodingChanged) CheckWrittenLine(line, *key, table, file);
  }
  Require(i == old.size(), "every line not written is kept");
  Require(written <= KeyCount, "no key is written twice");
}

void CheckLoadsBack(const TValues& values, const TTable& table) {
  for (int k = 0; k < ScoreCount; ++k) {
    const TScoreCell& cell = table.List.Cells[k];
    const std::optional<std::string>& name = values[k];
    const std::optional<std::string>& score = values[ScoreCount + k];
    Require(score && ScoreTextToInt(*score) == cell.Score, "a saved score loads back");
    Require(name.has_value(), "a saved name is there");
    // As written, or as read where its line stayed as it was.
    if (*name == table.Printable[k] || *name == table.Written[k]) continue;
    Require(LoadsAsTheOtherReading(cell.Name, *name), "a saved name loads back");
  }
}

// The cells are pointed to, not copied: the check runs on every input.
using TCells = std::vector<const TScoreCell*>;

TCells CellsOf(const TScoreList& list) {
  TCells cells;
  for (const TScoreCell& cell : list.Cells) cells.push_back(&cell);
  return cells;
}

TCells Sorted(TCells cells) {
  std::ranges::stable_sort(cells, std::greater<>{}, &TScoreCell::Score);
  return cells;
}

// Removes one cell equal to `cell`; false when there is none.
bool TakeOut(TCells& cells, const TScoreCell& cell) {
  const auto found = std::ranges::find_if(
      cells, [&](const TScoreCell* c) { return c->Name == cell.Name && c->Score == cell.Score; });
  if (found == cells.end()) return false;
  cells.erase(found);
  return true;
}

// My table is the saved one, best first, with one more result entered the game's way; the file
// now holds the table read from the fuzzed text. The merge takes only entries of my table and
// the file's new ones, and leaves out none that stands above the tenth best of them.
void CheckMerge(const TScoreList& saved, const TScoreList& now, const TScoreCell& extra) {
  TScoreList base;
  std::ranges::transform(Sorted(CellsOf(saved)), base.Cells.begin(),
                         [](const TScoreCell* cell) { return *cell; });
  TScoreList mine = base;
  if (mine.Qualifies(extra.Score)) mine.Add(extra.Name, extra.Score);

  TCells candidates = CellsOf(mine);
  TCells unseen = CellsOf(base);
  for (const TScoreCell& cell : now.Cells) {
    if (!TakeOut(unseen, cell)) candidates.push_back(&cell);
  }
  const std::int32_t tenth = Sorted(candidates)[ScoreCount - 1]->Score;

  TScoreList merged = mine;
  AddEntries(merged, EntriesAddedTo(base, now));
  for (const TScoreCell& cell : merged.Cells) {
    Require(TakeOut(candidates, cell), "a merge brings in only entries of either table");
  }
  for (const TScoreCell* cell : candidates) {
    Require(cell->Score <= tenth, "a merge keeps every entry of the best ten");
  }
  Require(std::ranges::is_sorted(merged.Cells, std::greater<>{}, &TScoreCell::Score),
          "a merge into a table in order keeps it in order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::optional<std::string_view> tableBytes;
  if (const std::size_t mark = input.find(TableMark); mark != std::string_view::npos) {
    tableBytes = input.substr(mark + TableMark.size());
    input = input.substr(0, mark);
  }
  const std::string_view file = input;

  TIniText ini(file);
  Require(ini.Text() == file, "a text nothing was written to comes back byte for byte");
  const TValues values = ValuesRead(ini);
  CheckReads(values);
  Require(ini.ReadString("SCORENAME", "name0") == values[0], "names ignore case");
  const TScoreList now = ListOf(values);
  const TTable table = TableOf(tableBytes ? ListMadeOf(*tableBytes, now) : now);

  for (std::size_t i = 0; i < KeyCount; ++i)
    ini.WriteString(Keys()[i].Section, Keys()[i].Name, table.Written[i]);
  const std::string saved = ini.Text();
  const bool bom = file.starts_with(Bom);
  Require(saved.starts_with(Bom) == bom, "a byte order mark stays or stays away");
  const std::vector<std::string_view> before = Lines(file.substr(bom ? 3 : 0));
  const std::vector<std::string_view> after = Lines(std::string_view(saved).substr(bom ? 3 : 0));
  const TTextEncoding encoding = FileEncoding(file);
  const TTextEncoding encodingAfter = FileEncoding(saved);
  CheckLinesKept(before, after, values, table, encoding, encodingAfter != encoding);

  const TValues reread = ValuesRead(TIniText(saved));
  CheckReads(reread);
  CheckLoadsBack(reread, table);

  FuzzedDataProvider extra(data, size);
  CheckMerge(table.List, now, {"extra", extra.ConsumeIntegral<std::int32_t>()});
  return 0;
}
