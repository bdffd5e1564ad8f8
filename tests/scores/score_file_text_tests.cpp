// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "score_entries.h"
#include "score_files.h"
#include "scores/table/score_file.h"

namespace {

using namespace std::string_literals;

// CP949 bytes of the names used below.
const std::string Gyu = "\xD0\xB0";  // 逵, whose bytes are also UTF-8 for а
// These constants are the CP949 form of names that the expected tables hold as UTF-8 literals.
// Each syllable takes two bytes here, so 홍길동 is six bytes, against nine in UTF-8.
const std::string HongGildong = "\xC8\xAB\xB1\xE6\xB5\xBF";
const std::string Kim = "\xB1\xE8";
const std::string KimCheolsu = "\xB1\xE8\xC3\xB6\xBC\xF6";
const std::string ParkCheolsu = "\xB9\xDA\xC3\xB6\xBC\xF6";
const std::string Park = "\xB9\xDA";
const std::string Yi = "\xC0\xCC";
const std::string Jeomsu = "\xC1\xA1\xBC\xF6";  // 점수

// The lines a save adds for the keys from entry `from` on, when the file lacks them.
std::string DefaultKeyLines(const std::string& prefix, int from, const std::string& ending) {
  std::string lines;
  for (int k = from; k < ScoreCount; ++k) {
    const auto& [name, score] = DefaultTable[k];
    // The prefix also picks the value: "Name" gives the default name, anything else the score.
    // From 8 with prefix "Score" and "\n" the result is "Score8=1100\nScore9=1000\n"; from
    // ScoreCount on it is empty.
    lines += prefix + std::to_string(k) + "=" + (prefix == "Name" ? name : std::to_string(score)) +
             ending;
  }
  return lines;
}

std::string Names(int from, const std::string& ending) {
  return DefaultKeyLines("Name", from, ending);
}
std::string Scores(int from, const std::string& ending) {
  return DefaultKeyLines("Score", from, ending);
}

// The default table with some entries replaced.
TEntries TableWith(const std::map<int, std::pair<std::string, std::int32_t>>& entries) {
  TEntries table = DefaultTable;
  // The whole pair is replaced, so a caller who changes only a name must repeat the default score,
  // as in {1, {"José", 4000}}. Keys must be valid indexes, since nothing checks them.
  for (const auto& [k, entry] : entries) table[k] = entry;
  return table;
}

// The table is taken by value, so the caller's copy stays as loaded and can still serve for
// comparison. Names not listed are saved as they were read.
void SaveWithNames(const std::filesystem::path& file, TEntries table,
                   const std::map<int, std::string>& names) {
  for (const auto& [k, name] : names) table[k].first = name;
  SaveTable(ListOf(table), file);
}

// Each case loads Before, saves it with NewNames and compares every byte with After. A new name
// shows which encoding the file counts as: with two CP949 names against one in UTF-8, 박 is written
// as B9 DA, and with the majority reversed, in UTF-8. Lines whose value doesn't change keep their
// own bytes, even those in the other encoding. That holds for invalid bytes too: E9 loads as
// U+FFFD, yet E9 and not the replacement character is in the file after the save.
TEST(ScoreFileText, FilesKeepTheirBytesAndTheirEncodingThroughLoadAndSave) {
  const struct {
    const char* Title;
    std::string Before;
    TEntries Loaded;
    std::map<int, std::string> NewNames;  // given before saving
    std::string After;
  } cases[] = {
      {"UTF-8 with one stray byte",
       "; caf\xE9\n[ScoreName]\nName0=홍길동\nName1=김\n[Score]\nScore0=7000\nScore1=6000\n",
       TableWith({{0, {"홍길동", 7000}}, {1, {"김", 6000}}}),
       {{1, "박"}},
       "; caf\xE9\n[ScoreName]\nName0=홍길동\nName1=박\n" + Names(2, "\n") +
           "[Score]\nScore0=7000\nScore1=6000\n" + Scores(2, "\n")},
      {"CP949 of the original program, CR LF",
       "; " + Jeomsu + "\r\n[ScoreName]\r\nName0=" + HongGildong + "\r\nName1= " + Kim +
           " \r\nName2=" + Gyu + "\r\n[Score]\r\nScore0=7000\r\nScore1=6000\r\nScore2=5500\r\n",
       TableWith({{0, {"홍길동", 7000}}, {1, {"김", 6000}}, {2, {"逵", 5500}}}),
       {{1, "박철수"}},
       "; " + Jeomsu + "\r\n[ScoreName]\r\nName0=" + HongGildong + "\r\nName1=" + ParkCheolsu +
           "\r\nName2=" + Gyu + "\r\n" + Names(3, "\r\n") +
           "[Score]\r\nScore0=7000\r\nScore1=6000\r\nScore2=5500\r\n" + Scores(3, "\r\n")},
      {"mixed, more CP949 lines",
       "[ScoreName]\nName0=홍길동\nName1=" + KimCheolsu + "\nName2=" + Yi + "\n",
       TableWith({{0, {"홍길동", 5000}}, {1, {"김철수", 4000}}, {2, {"이", 3000}}}),
       {{3, "박"}},
       "[ScoreName]\nName0=홍길동\nName1=" + KimCheolsu + "\nName2=" + Yi + "\nName3=" + Park +
           "\n" + Names(4, "\n") + "\n[Score]\n" + Scores(0, "\n")},
      {"mixed, more UTF-8 lines",
       "[ScoreName]\nName0=홍길동\nName1=이순신\nName2=" + Kim + "\n",
       TableWith({{0, {"홍길동", 5000}}, {1, {"이순신", 4000}}, {2, {"김", 3000}}}),
       {{3, "박"}},
       "[ScoreName]\nName0=홍길동\nName1=이순신\nName2=" + Kim + "\nName3=박\n" + Names(4, "\n") +
           "\n[Score]\n" + Scores(0, "\n")},
      {"CP949 whose only name is one whose bytes are UTF-8 too",
       "[ScoreName]\r\nName0=\xC8\xAB\r\n",
       TableWith({{0, {"홍", 5000}}}),
       {},
       "[ScoreName]\r\nName0=\xC8\xAB\r\n" + Names(1, "\r\n") + "\r\n[Score]\r\n" +
           Scores(0, "\r\n")},
      {"mostly CP949, with a UTF-8 name whose bytes are CP949 too",
       "[ScoreName]\nName0=" + KimCheolsu + "\nName1=" + Yi + "\nName2=바사\n",
       TableWith({{0, {"김철수", 5000}}, {1, {"이", 4000}}, {2, {"바사", 3000}}}),
       {{3, "박"}},
       "[ScoreName]\nName0=" + KimCheolsu + "\nName1=" + Yi + "\nName2=바사\nName3=" + Park + "\n" +
           Names(4, "\n") + "\n[Score]\n" + Scores(0, "\n")},
      {"other sections with invalid bytes and NULs, mixed line endings",
       "\xEF\xBB\xBF; \xFF\xFE junk\n[Other]\nbin=\x00\x01\x80\xC8\n\x00\x00\n"
       "[ScoreName]\nName0=\xE9t\xE9\n[Tail]\r\nx=\xC8"s,
       TableWith({{0, {"\uFFFDt\uFFFD", 5000}}}),
       {{1, "새"}},
       "\xEF\xBB\xBF; \xFF\xFE junk\n[Other]\nbin=\x00\x01\x80\xC8\n\x00\x00\n"
       "[ScoreName]\nName0=\xE9t\xE9\nName1=새\n"s +
           Names(2, "\n") + "[Tail]\r\nx=\xC8\n\n[Score]\n" + Scores(0, "\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Title);
    const TTempFolder folder;
    const std::filesystem::path file = folder / ScoreFileName;
    WriteBytes(file, c.Before);
    // Stops the case on a mismatch, because the save starts from c.Loaded: a name that differs
    // from what the file reads as would count as changed and be written again.
    ASSERT_EQ(Load(file), c.Loaded);
    SaveWithNames(file, c.Loaded, c.NewNames);
    EXPECT_EQ(ReadBytes(file), c.After);
    TEntries saved = c.Loaded;
    for (const auto& [k, name] : c.NewNames) saved[k].first = name;
    // Reading the result again shows that new and old names decode correctly side by side, also
    // where one file holds both encodings.
    EXPECT_EQ(Load(file), saved);
  }
}

// The original program reads only CP949, so a name that CP949 lacks, written in UTF-8, must not
// turn the file into a UTF-8 one.
TEST(ScoreFileText, ACp949FileStaysCp949AfterASaveWroteANameCp949Lacks) {
  const TTempFolder folder;
  const std::filesystem::path file = folder / ScoreFileName;
  WriteBytes(file, "[ScoreName]\r\nName0=" + HongGildong + "\r\n");
  const TEntries loaded = TableWith({{0, {"홍길동", 5000}}});
  ASSERT_EQ(Load(file), loaded);

  // CP949 has no é, so this one line is written in UTF-8 while the file around it stays CP949.
  SaveWithNames(file, loaded, {{1, "José"}});
  const std::string afterFirst = "[ScoreName]\r\nName0=" + HongGildong + "\r\nName1=José\r\n";
  EXPECT_EQ(ReadBytes(file), afterFirst + Names(2, "\r\n") + "\r\n[Score]\r\n" + Scores(0, "\r\n"));
  const TEntries first = TableWith({{0, {"홍길동", 5000}}, {1, {"José", 4000}}});
  ASSERT_EQ(Load(file), first);

  // The second save is the real check: 김 exists in CP949 and must be written as B1 E8, which it
  // would not be if the José line had made the file count as UTF-8.
  SaveWithNames(file, first, {{2, "김"}});
  EXPECT_EQ(ReadBytes(file), afterFirst + "Name2=" + Kim + "\r\n" + Names(3, "\r\n") +
                                 "\r\n[Score]\r\n" + Scores(0, "\r\n"));
  EXPECT_EQ(Load(file), TableWith({{0, {"홍길동", 5000}}, {1, {"José", 4000}}, {2, {"김", 3000}}}));
}

// Score0's UTF-8 text ties the vote with the CP949 comment, so the file reads as UTF-8 and
// Name0's bytes, valid in both, as Cyrillic. Saving a score there leaves the comment to decide
// for CP949, where those bytes would read as 逵: Name0 is written again, in CP949.
TEST(ScoreFileText, ASaveThatTurnsTheFileToCp949KeepsWhatItsNamesRead) {
  const TTempFolder folder;
  const std::filesystem::path file = folder / ScoreFileName;
  // C7 starts a two-byte sequence in UTF-8, but D1 can't continue one, so this line is valid only
  // as CP949. D0 B0 in Name0 is valid in both and decides nothing.
  const std::string comment = "; \xC7\xD1\n";  // 한
  WriteBytes(file, comment + "[ScoreName]\nName0=\xD0\xB0\n[Score]\nScore0=끝\n");
  // The text of Score0 is no number, so the entry gets its default of 5000, and the save then
  // writes that number over the Korean text.
  const TEntries loaded = TableWith({{0, {"а", 5000}}});
  ASSERT_EQ(Load(file), loaded);
  SaveTable(ListOf(loaded), file);
  // AC D1 is the CP949 code of the Cyrillic а. Name0 gets new bytes although the table passed to
  // the save is the one just loaded: here keeping the name matters more than keeping the bytes.
  EXPECT_EQ(ReadBytes(file), comment + "[ScoreName]\nName0=\xAC\xD1\n" + Names(1, "\n") +
                                 "[Score]\nScore0=5000\n" + Scores(1, "\n"));
  EXPECT_EQ(Load(file), loaded);
}

// Without a file there is no earlier text to take an encoding or line ending from, so the Korean
// name is written in UTF-8 and lines end in a bare LF.
TEST(ScoreFileText, ANewFileIsUtf8) {
  const TTempFolder folder;
  const std::filesystem::path file = folder / ScoreFileName;
  SaveWithNames(file, DefaultTable, {{0, "홍길동"}});
  EXPECT_EQ(ReadBytes(file),
            "[ScoreName]\nName0=홍길동\n" + Names(1, "\n") + "\n[Score]\n" + Scores(0, "\n"));
}

}  // namespace
