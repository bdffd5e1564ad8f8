// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "round_trip_values.h"
#include "save_checks.h"
#include "score_entries.h"
#include "score_files.h"
#include "scores/files/write_error.h"
#include "scores/table/score_file.h"

namespace fs = std::filesystem;

namespace {

// Checks how a score file is loaded and saved, using real files in temporary folders. Most tests
// put bytes or a table on disk, run Load or SaveTable, and compare either the entries or the exact
// bytes, since a reload alone can't show what a save did to the rest of the file. The failure
// tests compare the folder's state before and after a save that must throw. Two tests change state
// of the whole process, a file size limit and the user it runs as, so the first undoes it by scope
// and the second works in a child process.
TEST(ScoreFile, NoFileGivesTheDefaultTable) {
  const TTempFolder folder;
  EXPECT_EQ(Load(folder / ScoreFileName), DefaultTable);
}

TEST(ScoreFile, SavingWithoutAFileCreatesItWithAllTwentyKeys) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  SaveTable(ListOf(DefaultTable), file);
  // The bytes are compared because the reload below can't prove a save: Load gives the same
  // default table when there is no file.
  EXPECT_EQ(ReadBytes(file),
            "[ScoreName]\nName0=Orimdal\nName1=Varnip\nName2=Telquo\nName3=Morsket\n"
            "Name4=Pindral\nName5=Quasker\nName6=lubrow\nName7=KRAVUNI\nName8=OBBRA\n"
            "Name9=Q-Forbant\n\n[Score]\nScore0=5000\nScore1=4000\nScore2=3000\nScore3=2000\n"
            "Score4=1500\nScore5=1400\nScore6=1300\nScore7=1200\nScore8=1100\nScore9=1000\n");
  EXPECT_EQ(Load(file), DefaultTable);
}

// Numbers may be decimal, or hex after 0x or $, with spaces or quotes around them: "$10" gives 16.
// Text that isn't wholly a number, such as "12 34", falls back to 2000, the default of entry 3. So
// does a value outside 32 bits: 2147483648 is one above the maximum, and 0x80000000 must not wrap
// round to the minimum, while -2147483648 just fits.
TEST(ScoreFile, ScoreTextThatIsNoNumberGivesTheEntrysDefault) {
  const struct {
    std::string Value;
    std::int32_t Score3;
  } cases[] = {
      {"0x7D0", 2000},
      {"abc", 2000},
      {"0x10", 16},
      {"$10", 16},
      {"  -5  ", -5},
      {"\"1234\"", 1234},
      {"", 2000},
      {"12 34", 2000},
      {"2147483648", 2000},
      {"0x80000000", 2000},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
  };
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  for (const auto& c : cases) {
    WriteBytes(file, "[Score]\nScore3=" + c.Value + "\n");
    // Only Score3 is in the file, so the other entries, and the name of entry 3, must stay at
    // their defaults.
    TEntries expected = DefaultTable;
    expected[3].second = c.Score3;
    EXPECT_EQ(Load(file), expected) << c.Value;
  }
}

// Section and key names match in any case, as [scorename] and NAME9 show. A key that is present
// but empty counts as an empty name, unlike a missing key, which gives the default.
TEST(ScoreFile, EachPresentKeyCountsOnItsOwnAndAnEmptyNameStaysEmpty) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  WriteBytes(file, "[scorename]\nName4=\nNAME9=last\n[Score]\nScore0=7\n");
  TEntries expected = DefaultTable;
  expected[4].first = "";
  expected[9].first = "last";
  // Name and score of one entry fall back separately: entry 0 keeps the name Orimdal but has the
  // score 7.
  expected[0].second = 7;
  EXPECT_EQ(Load(file), expected);
}

// Neither loading nor saving may sort: "j" with 6000 stays last although it has the highest score.
// Saving the loaded table again shows that the order also survives a second pass.
TEST(ScoreFile, AnOutOfOrderTableIsUsedAndWrittenBackAsItIs) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  const TEntries table = {{"a", 10},  {"b", 5000}, {"c", -3}, {"d", 4000}, {"e", 3000},
                          {"f", 900}, {"g", 2000}, {"h", 0},  {"i", 1},    {"j", 6000}};
  SaveTable(ListOf(table), file);
  const TEntries loaded = Load(file);
  EXPECT_EQ(loaded, table);
  SaveTable(ListOf(loaded), file);
  EXPECT_EQ(Load(file), table);
}

// A save edits lines where they stand. In "score0 = 1" only the text after the equals sign is
// replaced, which gives "score0 =9999" with the key's spelling and the space before the sign kept.
// Missing keys go in after the last line of their section, ahead of the blank line that follows,
// so Name9 stays in front of Name0. Added lines end in CR LF like the rest.
TEST(ScoreFile, SavingKeepsForeignSectionsCommentsOrderAndCrLf) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  WriteBytes(file,
             "; kept comment\r\n"
             "[Window]\r\n"
             "Left=10\r\n"
             "\r\n"
             "[Score]\r\n"
             "score0 = 1\r\n"
             "Extra=yes\r\n"
             "\r\n"
             "[ScoreName]\r\n"
             "Name9=old\r\n");
  TScoreList list = ListOf(DefaultTable);
  // Score0 and Name9 are the two keys the file already has, so these changes test replacing a
  // value, while the other eighteen keys test adding one.
  list.Cells[0].Score = 9999;
  list.Cells[9].Name = "new";
  SaveTable(list, file);
  EXPECT_EQ(ReadBytes(file),
            "; kept comment\r\n"
            "[Window]\r\n"
            "Left=10\r\n"
            "\r\n"
            "[Score]\r\n"
            "score0 =9999\r\n"
            "Extra=yes\r\n"
            "Score1=4000\r\nScore2=3000\r\nScore3=2000\r\nScore4=1500\r\nScore5=1400\r\n"
            "Score6=1300\r\nScore7=1200\r\nScore8=1100\r\nScore9=1000\r\n"
            "\r\n"
            "[ScoreName]\r\n"
            "Name9=new\r\n"
            "Name0=Orimdal\r\nName1=Varnip\r\nName2=Telquo\r\nName3=Morsket\r\nName4=Pindral\r\n"
            "Name5=Quasker\r\nName6=lubrow\r\nName7=KRAVUNI\r\nName8=OBBRA\r\n");
}

TEST(ScoreFile, SavingKeepsTheFilesPermissionBits) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  WriteBytes(file, "");
  // The mode, 0640, is set explicitly so that the expected bits don't depend on the umask of the
  // test run.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  SaveTable(ListOf(DefaultTable), file);
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Control characters come back as they were read: only a name written anew has them as spaces.
TEST(ScoreFile, ANameASaveDoesNotChangeKeepsItsControlCharacters) {
  using namespace std::string_literals;
  // The s suffix makes std::string literals that keep an embedded NUL; from a plain literal,
  // "a\0b" would end after the "a".
  for (const std::string& name : {"a\0b"s, "a\x01b"s, "a\tb"s, "a\x7F"s, "\0"s}) {
    SCOPED_TRACE(testing::PrintToString(name));
    const TTempFolder folder;
    const fs::path file = folder / ScoreFileName;
    WriteBytes(file, "[ScoreName]\nName0=" + name + "\nName1=x\tchanged\n");
    TEntries table = Load(file);
    ASSERT_EQ(table[0].first, name);
    // Name1 is the changed name: its tab must reach the file as a space, while Name0, saved with
    // the value it was loaded with, must keep its bytes.
    table[1].first = "x\tnew";
    SaveTable(ListOf(table), file);
    EXPECT_TRUE(ReadBytes(file).starts_with("[ScoreName]\nName0=" + name + "\nName1=x new\n"));
    // The reload gives what was written, so the expected name now has the space instead of the
    // tab.
    table[1].first = "x new";
    EXPECT_EQ(Load(file), table);
  }
}

TEST(ScoreFile, EverySavedNameAndScoreLoadsBackUnchanged) {
  // A fixed seed makes each run use the same values, so a failing round can be repeated.
  std::mt19937 random(7211);
  std::uniform_int_distribution<std::int32_t> score(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  for (int round = 0; round < 200; ++round) {
    TEntries saved;
    TEntries expected;
    for (int k = 0; k < ScoreCount; ++k) {
      // The name given to the save and the name expected back are kept apart, as the two may
      // differ; the score must come back exactly, over the full 32-bit range.
      const auto [written, read] = RandomRoundTrip(random, 10);
      const std::int32_t value = score(random);
      saved.emplace_back(written, value);
      expected.emplace_back(read, value);
    }
    // The file is kept between rounds, so from the second round on the save replaces existing
    // values instead of creating the file.
    SaveTable(ListOf(saved), file);
    ASSERT_EQ(Load(file), expected) << "round " << round;
  }
}

// Holds a section the score table doesn't use, so lost foreign content would show. Its length also
// serves as the size limit in the out-of-space test.
const std::string OldContent = "[ScoreName]\nName0=old\n[Other]\nkeep=me\n";

// Each Setup builds one obstacle and returns the path to save to. The snapshot is taken after
// Setup, so only what the save itself changes can make the comparison fail.
TEST(ScoreFile, AFailedSaveReportsThePathAndChangesNothing) {
  const struct {
    const char* Fault;
    std::function<fs::path(const TTempFolder&)> Setup;
  } cases[] = {
      {"missing folder", [](const TTempFolder& f) { return f / "absent" / ScoreFileName; }},
      {"parent is a file",
       [](const TTempFolder& f) {
         WriteBytes(f / "plain", OldContent);
         return f / "plain" / ScoreFileName;
       }},
      {"path is a folder",
       [](const TTempFolder& f) {
         fs::create_directory(f / ScoreFileName);
         WriteBytes(f / ScoreFileName / "inside", OldContent);
         return f / ScoreFileName;
       }},
      {"read-only file",
       [](const TTempFolder& f) {
         WriteBytes(f / ScoreFileName, OldContent);
         // Write permission on the folder would be enough to rename a new file over this one, so
         // the file's own missing write bit has to be respected by the save.
         fs::permissions(f / ScoreFileName, fs::perms::owner_read | fs::perms::group_read);
         return f / ScoreFileName;
       }},
      {"FIFO",
       [](const TTempFolder& f) {
         // Nothing has the other end of the FIFO open, so a plain blocking open would hang the
         // test instead of failing.
         EXPECT_EQ(::mkfifo((f / ScoreFileName).c_str(), 0644), 0);
         return f / ScoreFileName;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Fault);
    const TTempFolder folder;
    const fs::path file = c.Setup(folder);
    const auto before = folder.Snapshot();
    ExpectSaveFails([&] { SaveTable(ListOf(DefaultTable), file); }, file);
    EXPECT_EQ(folder.Snapshot(), before);
  }
}

TEST(ScoreFile, WhatCannotBeReadLoadsAsDefaults) {
  const TTempFolder folder;
  fs::create_directory(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  for (const char* name : {"folder", "fifo"}) EXPECT_EQ(Load(folder / name), DefaultTable) << name;
}

// Makes writes past `bytes` fail with EFBIG, as on a full disk; root is bound by it too.
class TFileSizeLimit {
 public:
  // SIGXFSZ ends the process by default; it has to be ignored for a write past the limit to return
  // an error instead.
  explicit TFileSizeLimit(rlim_t bytes) : oldHandler_(::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without special rights.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would restore the limit and the handler a second time, possibly while another limit is
  // in force.
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  sighandler_t oldHandler_;
  rlimit old_{};
};

TEST(ScoreFile, ASaveThatRunsOutOfSpaceChangesNothing) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  WriteBytes(file, OldContent);
  const auto before = folder.Snapshot();
  {
    // The limit is 38 bytes, the length of the old content, and the twenty keys need far more, so
    // the save must run out of room. The inner block lifts the limit before the folder is
    // compared.
    const TFileSizeLimit limit(OldContent.size());
    ExpectSaveFails([&] { SaveTable(ListOf(DefaultTable), file); }, file);
  }
  EXPECT_EQ(folder.Snapshot(), before);
}

// A write-only file can't be read, so its content would be lost by writing a fresh one.
// Reading is only refused to a user other than root, so the check runs as nobody.
TEST(ScoreFile, AnExistingFileThatCannotBeReadIsNeverReplaced) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  WriteBytes(file, OldContent);
  GiveToPlayer(folder.Path());
  GiveToPlayer(file);
  fs::permissions(file, fs::perms::owner_write);
  // The child process takes on the other user, so the parent keeps its own rights. The exit code
  // carries the result back: 0 for the expected error, 3 if Load gave something other than the
  // defaults, 4 for a wrong message, 5 if the save didn't throw.
  EXPECT_EXIT(
      {
        BecomePlayer();
        if (Load(file) != DefaultTable) std::_Exit(3);
        try {
          SaveTable(ListOf(DefaultTable), file);
        } catch (const TWriteError& error) {
          std::_Exit(std::string(error.what()) == "Unable to write to " + file.string() ? 0 : 4);
        }
        std::_Exit(5);
      },
      testing::ExitedWithCode(0), "");
  // The file was write-only until here; the read bit is needed to compare its content.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(file), OldContent);
}

}  // namespace
