// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "round_trip_values.h"
#include "scores/ini/ini_text.h"
#include "scores/ini/text_encoding.h"

namespace {

// Checks reading and writing of INI text held in memory. Reading is checked against one sample
// that gathers the odd forms of lines, then at the length limit. Writing is checked in two ways:
// by comparing the whole text, which shows that other lines stay as they were, and by parsing the
// written text again, which shows what a later load would get. The last test does the second with
// random values.
std::string Repeat(const std::string& piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// Starts with a BOM straight before the first section: the section is only found when the
// BOM is skipped.
const std::string Sample =
    "\xEF\xBB\xBF[First]\r\n"
    "  Plain  =  spaced value  \r\n"
    "MIXEDcase=found\r\n"
    "double=\"  kept  \"\r\n"
    "single=' kept '\r\n"
    "mismatched=\"abc'\r\n"
    "twice=\"\"inner\"\"\r\n"
    "one=\"\r\n"
    "pair=\"\"\r\n"
    "singles=''\r\n"
    "empty=\r\n"
    "equals = a=b;c[d]\r\n"
    "; commented=out\r\n"
    "  ;indented=comment\r\n"
    "dup=first\r\n"
    "dup=second\r\n"
    "novalue\r\n"
    "[ Second ]\r\n"
    "dup=other section\r\n"
    "[FIRST]\n"
    "late=from the repeated section\n"
    "tabbed\t=\tvalue\t\n";

// Section and key names match in any case, the first of two equal keys wins, and a repeated
// section header continues the earlier section. One pair of matching quotes is taken off, so
// ""inner"" gives "inner" with its quotes, while a lone quote or a mismatched pair stays as it is.
TEST(IniText, ReadsByTheProfileFileRules) {
  const struct {
    std::string Section;
    std::string Key;
    std::optional<std::string> Value;
  } cases[] = {
      {"First", "Plain", "spaced value"},
      {"first", "mixedcase", "found"},
      {"FIRST", "MIXEDCASE", "found"},
      {"First", "double", "  kept  "},
      {"First", "single", " kept "},
      {"First", "mismatched", "\"abc'"},
      {"First", "twice", "\"inner\""},
      {"First", "one", "\""},
      {"First", "pair", ""},
      {"First", "singles", ""},
      {"First", "empty", ""},
      {"First", "equals", "a=b;c[d]"},
      {"First", "commented", std::nullopt},
      {"First", "; commented", std::nullopt},
      {"First", "indented", std::nullopt},
      {"First", "dup", "first"},
      {"second", "DUP", "other section"},
      {"First", "late", "from the repeated section"},
      {"First", "tabbed", "value"},
      {"First", "novalue", std::nullopt},
      {"Second", "Plain", std::nullopt},
      {"Third", "Plain", std::nullopt},
  };
  const TIniText ini(Sample);
  for (const auto& c : cases)
    EXPECT_EQ(ini.ReadString(c.Section, c.Key), c.Value) << c.Section << "." << c.Key;
}

// Asking for a section with an empty name doesn't reach the orphan key either.
TEST(IniText, KeysBeforeTheFirstSectionBelongToNone) {
  const TIniText ini("orphan=1\n[S]\nkey=2\n");
  EXPECT_EQ(ini.ReadString("S", "orphan"), std::nullopt);
  EXPECT_EQ(ini.ReadString("", "orphan"), std::nullopt);
  EXPECT_EQ(ini.ReadString("S", "key"), "2");
}

// The limit counts characters, not bytes: 한 takes three bytes in UTF-8 and 😀 four, yet 1023 of
// each come back. In the quoted line the quotes don't use up any of the 1023.
TEST(IniText, ReadsAtMost1023CharactersOfAValue) {
  for (const std::string piece : {"x", "한", "😀"}) {
    const std::string expected = Repeat(piece, 1023);
    for (const std::string& line :
         {"k=" + Repeat(piece, 1500) + "\n", "k=\"" + Repeat(piece, 1500) + "\"\n",
          "k=" + expected + "\n"}) {
      EXPECT_EQ(TIniText("[S]\n" + line).ReadString("S", "k"), expected) << piece;
    }
  }
}

// The leading space counts towards the limit, so 1022 of the 2000 characters remain after it.
// Reading trims bare values, so the space comes back only if the written value protects it.
TEST(IniText, WriteCutsALongValueToWhatReadingReturns) {
  TIniText ini;
  ini.WriteString("S", "k", " " + Repeat("한", 2000));
  const std::string expected = " " + Repeat("한", 1022);
  EXPECT_EQ(TIniText(ini.Text()).ReadString("S", "k"), expected);
}

TEST(IniText, WriteReplacesTheValueWhereItStandsAndKeepsEveryOtherLine) {
  TIniText ini(
      "; scores\r\n"
      "[Other]\r\n"
      "Name0=not this one\r\n"
      "\r\n"
      "[ScoreName]\r\n"
      "  name0 = old value ; not a comment\r\n"
      "Name1=kept\r\n"
      "[Tail]\r\n"
      "x=1");
  // Everything after the '=' is replaced, the "; not a comment" part included, since a semicolon
  // inside a value starts no comment. The key keeps its indent, its spelling and the space before
  // '='; the key of the same name in [Other] is not touched, and the last line still has no
  // ending.
  ini.WriteString("SCORENAME", "Name0", "new value");
  EXPECT_EQ(ini.Text(),
            "; scores\r\n"
            "[Other]\r\n"
            "Name0=not this one\r\n"
            "\r\n"
            "[ScoreName]\r\n"
            "  name0 =new value\r\n"
            "Name1=kept\r\n"
            "[Tail]\r\n"
            "x=1");
}

TEST(IniText, WriteAddsAKeyAfterTheLastKeyOfItsSectionAndASectionAtTheEnd) {
  TIniText ini(
      "[A]\r\n"
      "one=1\r\n"
      "; trailing comment\r\n"
      "\r\n"
      "[B]\r\n"
      "[C]\r\n"
      "c=3");
  // Each write hits a different spot: after a key but before the trailing comment, straight under
  // the header of a section without keys, after a last line that must first be given an ending,
  // and in a new section set off by a blank line. The added lines take the CRLF of the text around
  // them.
  ini.WriteString("a", "two", "2");
  ini.WriteString("B", "b", "b");
  ini.WriteString("C", "d", "4");
  ini.WriteString("New", "n", "5");
  EXPECT_EQ(ini.Text(),
            "[A]\r\n"
            "one=1\r\n"
            "two=2\r\n"
            "; trailing comment\r\n"
            "\r\n"
            "[B]\r\n"
            "b=b\r\n"
            "[C]\r\n"
            "c=3\r\n"
            "d=4\r\n"
            "\r\n"
            "[New]\r\n"
            "n=5\r\n");
}

TEST(IniText, NewTextUsesLineFeedsAndKeepsAByteOrderMark) {
  TIniText fresh;
  fresh.WriteString("S", "k", "v");
  fresh.WriteString("T", "k", "w");
  EXPECT_EQ(fresh.Text(), "[S]\nk=v\n\n[T]\nk=w\n");

  TIniText marked("\xEF\xBB\xBF[S]\nk=v\n");
  marked.WriteString("S", "k", "w");
  EXPECT_EQ(marked.Text(), "\xEF\xBB\xBF[S]\nk=w\n");

  // A single line without an ending gives none to copy.
  TIniText oneLine("; my scores");
  oneLine.WriteString("ScoreName", "Name0", "x");
  EXPECT_EQ(oneLine.Text(), "; my scores\n\n[ScoreName]\nName0=x\n");
}

// Each control character becomes one space, so "\r\n" gives two, and U+0085 gives one although it
// is two bytes in UTF-8.
TEST(IniText, ControlCharactersAreWrittenAsSpacesAndCannotAddLines) {
  const struct {
    std::string Written;
    std::string Read;
  } cases[] = {
      {"a\nb", "a b"},
      {"a\r\nb", "a  b"},
      {"a\tb\x01\x1F\x7F", "a b   "},
      {"\n[Score]\nScore0=1", " [Score] Score0=1"},
      {"a\u0085b", "a b"},  // NEXT LINE
      {"a\xFF", "a\uFFFD"},
  };
  for (const auto& c : cases) {
    TIniText ini("[S]\nk=old\n");
    ini.WriteString("S", "k", c.Written);
    const std::string text = ini.Text();
    EXPECT_TRUE(IsValidUtf8(text));
    // Two line feeds are the header's and the key's; a third would mean that the value had broken
    // out into a line of its own.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    const TIniText reread(text);
    EXPECT_EQ(reread.ReadString("S", "k"), c.Read) << testing::PrintToString(c.Written);
    // A surviving line feed in the "\n[Score]\nScore0=1" case would make this key readable.
    EXPECT_EQ(reread.ReadString("Score", "Score0"), std::nullopt);
  }
}

TEST(IniText, EveryWrittenValueReadsBackUnchanged) {
  // The fixed seed makes a failing round come up again on the next run.
  std::mt19937 random(20240611);
  for (int round = 0; round < 2000; ++round) {
    const auto [written, read] = RandomRoundTrip(random, 12);
    TIniText ini("[S]\nbefore=1\nk=old\nafter=2\n");
    // The same value goes through both ways of writing, replacing a line and adding one, and the
    // keys on either side of k show that neither disturbs its neighbours.
    ini.WriteString("S", "k", written);
    ini.WriteString("S", "added", written);
    const TIniText reread(ini.Text());
    ASSERT_EQ(reread.ReadString("S", "k"), read) << testing::PrintToString(written);
    ASSERT_EQ(reread.ReadString("S", "added"), read) << testing::PrintToString(written);
    ASSERT_EQ(reread.ReadString("S", "before"), "1");
    ASSERT_EQ(reread.ReadString("S", "after"), "2");
  }
}

}  // namespace
