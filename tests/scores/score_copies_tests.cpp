// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of the game that share one score file, saving in turn, at once, without the folder's
// lock, or held still inside a save while the others save.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "held_copy.h"
#include "save_checks.h"
#include "score_files.h"
#include "scores/files/descriptor.h"
#include "scores/table/score_file.h"
#include "scores/table/score_store.h"

namespace fs = std::filesystem;

namespace {

// Short, so that each save that finds the lock held costs little.
constexpr std::chrono::milliseconds Patience{150};

// Two stores on one location stand for two running copies of the game, each with the table it
// loaded.
struct TTwoCopies {
  explicit TTwoCopies(const TScoreLocation& location,
                      std::chrono::milliseconds patience = TScoreStore::DefaultLockPatience)
      : first(location, patience), second(location, patience) {
    first.Load(mine);
    second.Load(theirs);
  }
  TScoreStore first;
  TScoreStore second;
  TScoreList mine;
  TScoreList theirs;
};

// Table with "mine" (650) added by one copy and "theirs" (550) by the other.
const TEntries BothCopiesEntries = {{"a", 900}, {"b", 800},      {"c", 700}, {"mine", 650},
                                    {"d", 600}, {"theirs", 550}, {"e", 500}, {"f", 400},
                                    {"g", 300}, {"h", 200}};

TEST(ScoreStore, OneCopyWritesItsTableAsItIsAndItsOwnEntriesNeverComeBackAsNew) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  TScoreStore store({file, file, false});
  TScoreList list;
  store.Load(list);
  // Saved as "tab here" and cut to 1023 characters: the file gives them back changed, and so
  // does the table shown after the save.
  store.Add(list, "tab\there", 9000);
  store.Add(list, std::string(1100, 'n'), 8000);
  TEntries expected = {{"tab here", 9000}, {std::string(1023, 'n'), 8000}};
  expected.insert(expected.end(), DefaultTable.begin(), DefaultTable.end() - 2);
  for (int save = 0; save < 3; ++save) {
    store.Save(list);
    ASSERT_EQ(Load(file), expected) << "save " << save;
    ASSERT_EQ(EntriesOf(list), expected) << "save " << save;
  }
}

TEST(ScoreStore, EachCopyKeepsTheEntriesTheOtherSaved) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  SaveTable(ListOf(Table), file);
  TTwoCopies copies({file, file, false});

  copies.first.Add(copies.mine, "mine", 650);
  copies.second.Add(copies.theirs, "theirs", 550);
  EXPECT_EQ(copies.first.Save(copies.mine), std::nullopt);
  EXPECT_EQ(copies.second.Save(copies.theirs), std::nullopt);
  EXPECT_EQ(Load(file), BothCopiesEntries);

  copies.first.Add(copies.mine, "later", 50);  // below the tenth: changes nothing
  copies.first.Save(copies.mine);
  EXPECT_EQ(Load(file), BothCopiesEntries);
  EXPECT_EQ(EntriesOf(copies.mine), BothCopiesEntries);
}

// Until the player's own file exists, both copies start from the one beside the program.
TEST(ScoreStore, CopiesThatStartedFromTheFileBesideTheProgramKeepEachOthersEntries) {
  const TTempFolder folder;
  const fs::path preset = folder / "app" / ScoreFileName;
  const TScoreLocation location{preset, folder / "data" / "bolvane" / ScoreFileName, true};
  fs::create_directories(preset.parent_path());
  SaveTable(ListOf(Table), preset);
  TTwoCopies copies(location);
  copies.first.Add(copies.mine, "mine", 650);
  copies.second.Add(copies.theirs, "theirs", 550);
  copies.first.Save(copies.mine);
  copies.second.Save(copies.theirs);
  EXPECT_EQ(Load(location.SaveTo), BothCopiesEntries);
  EXPECT_EQ(Load(preset), Table);
}

// A save that can't write a file that reads as its new table already loses nothing: only a save
// whose entries did not reach the file fails, and keeps them for the next save, which puts them
// in once.
TEST(ScoreStore, OnlyASaveWhoseEntriesDidNotReachTheFileFailsAndTheNextPutsThemInOnce) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  TTwoCopies copies({file, file, false});
  copies.first.Add(copies.mine, "mine", 6000);
  copies.first.Save(copies.mine);
  copies.second.Add(copies.theirs, "theirs", 5500);
  copies.second.Save(copies.theirs);
  fs::permissions(file, fs::perms::owner_read);  // no copy replaces it now, root's neither
  const std::string before = ReadBytes(file);

  copies.first.Add(copies.mine, "low", 50);  // below the tenth: the file holds the table already
  EXPECT_EQ(copies.first.Save(copies.mine), std::nullopt);
  const TEntries both = {{"mine", 6000},   {"theirs", 5500},  {"Orimdal", 5000}, {"Varnip", 4000},
                         {"Telquo", 3000}, {"Morsket", 2000}, {"Pindral", 1500}, {"Quasker", 1400},
                         {"lubrow", 1300}, {"KRAVUNI", 1200}};
  EXPECT_EQ(Load(file), both);
  EXPECT_EQ(EntriesOf(copies.mine), both) << "the table shown is the file's";
  copies.first.Add(copies.mine, "new", 7000);
  for (int attempt = 0; attempt < 2; ++attempt)
    ExpectSaveFails([&] { copies.first.Save(copies.mine); }, file);
  EXPECT_EQ(ReadBytes(file), before);

  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(copies.first.Save(copies.mine), std::nullopt);
  TEntries expected = both;
  expected.insert(expected.begin(), {"new", 7000});
  expected.pop_back();
  EXPECT_EQ(Load(file), expected);
  EXPECT_EQ(copies.first.Save(copies.mine), std::nullopt);
  EXPECT_EQ(Load(file), expected) << "a save after it has nothing to put in";

  // The keys a save would add read as the defaults already.
  WriteBytes(file, "[Other]\n");
  fs::permissions(file, fs::perms::owner_read);
  TScoreStore store({file, file, false});
  TScoreList list;
  store.Load(list);
  store.Add(list, "low", 50);
  EXPECT_EQ(store.Save(list),
            "Unable to write to " + file.string() + ", but it holds the table already");
  EXPECT_EQ(ReadBytes(file), "[Other]\n");
}

std::string LockNote(const fs::path& file, const std::string& why) {
  return file.string() + " is saved without its folder's lock (" + why +
         "), checking that no other copy saved meanwhile";
}

// Both copies add an entry, as at the end of a game, and save at the same moment; `expected`
// takes both entries too. Returns what each save said, or what it threw.
std::pair<std::string, std::string> SaveAtOnce(TTwoCopies& copies, TScoreList& expected,
                                               int round) {
  const auto entry = [round](const char* who, int offset) {
    return std::pair{who + std::string(" ") + std::to_string(round), 1000 + 2 * round + offset};
  };
  for (const auto& [name, score] : {entry("mine", 1), entry("theirs", 0)})
    expected.Add(name, score);
  copies.first.Add(copies.mine, entry("mine", 1).first, entry("mine", 1).second);
  copies.second.Add(copies.theirs, entry("theirs", 0).first, entry("theirs", 0).second);
  const auto save = [](TScoreStore& store, TScoreList& list) {
    try {
      return store.Save(list).value_or("");
    } catch (const std::exception& error) {
      return std::string("threw ") + error.what();
    }
  };
  std::string firstSaid;
  std::thread first([&] { firstSaid = save(copies.first, copies.mine); });
  std::string secondSaid = save(copies.second, copies.theirs);
  first.join();
  return {firstSaid, secondSaid};
}

TEST(ScoreCopies, CopiesThatFindTheFolderLockedTooLongSaveAtOnceAndLoseNoEntry) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  SaveTable(ListOf(Table), file);
  // As another process holds it: flock locks belong to open files, not to processes.
  const TDescriptor held(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_EQ(::flock(held.Get(), LOCK_EX), 0);
  TTwoCopies copies({file, file, false}, Patience);
  TScoreList expected = ListOf(Table);
  const std::string note = LockNote(file, "another copy of the game held it for too long");
  for (int round = 0; round < 6; ++round) {
    const auto start = std::chrono::steady_clock::now();
    const auto [first, second] = SaveAtOnce(copies, expected, round);
    EXPECT_GE(std::chrono::steady_clock::now() - start, Patience);
    EXPECT_EQ(first, note);
    EXPECT_EQ(second, note);
    ASSERT_EQ(Load(file), EntriesOf(expected)) << "round " << round;
  }
  EXPECT_TRUE(TempFilesIn(folder.Path()).empty());
}

// A folder the player may write to but not read can't be opened, so not locked either.
TEST(ScoreCopies, CopiesThatCannotLockTheFolderSaveAtOnceAndLoseNoEntry) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  GiveToPlayer(folder.Path());
  EXPECT_EXIT(
      {
        BecomePlayer();
        SaveTable(ListOf(Table), file);
        fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::owner_exec);
        TTwoCopies copies({file, file, false}, Patience);
        TScoreList expected = ListOf(Table);
        for (int round = 0; round < 4; ++round) {
          const auto said = SaveAtOnce(copies, expected, round);
          Require(said.first == LockNote(file, "Permission denied"), "one said: " + said.first);
          Require(said.second == LockNote(file, "Permission denied"), "one said: " + said.second);
          Require(Load(file) == EntriesOf(expected), "round " + std::to_string(round));
        }
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_TRUE(TempFilesIn(folder.Path()).empty());
}

// A copy held still inside its save keeps the folder's lock; the others wait for it no more than
// their patience, then save. Going on, it must see that the file is no longer the one it read.
TEST(ScoreCopies, ACopyHeldInsideItsSaveWhileTwoOthersSaveLosesNoEntryWhenItGoesOn) {
  const struct {
    const char* Case;
    long Call;
  } cases[] = {
      {"its flush to disk stalls, the file read and merged", SYS_fsync},
      {"stopped at the rename, the file checked just before", SYS_renameat2},
  };
  const TEntries expected = {{"a", 900}, {"b", 800},      {"held", 750}, {"c", 700}, {"mine", 650},
                             {"d", 600}, {"theirs", 550}, {"e", 500},    {"f", 400}, {"g", 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TTempFolder folder;
    const fs::path file = folder / ScoreFileName;
    SaveTable(ListOf(Table), file);
    THeldCopy held(file, "held", 750, Patience.count(), c.Call);
    if (!held.Traceable()) GTEST_SKIP() << "this system lets no process be traced";
    ASSERT_TRUE(held.IsHeld()) << "the copy ended before the call";

    TTwoCopies copies({file, file, false}, Patience);
    copies.first.Add(copies.mine, "mine", 650);
    copies.second.Add(copies.theirs, "theirs", 550);
    copies.first.Save(copies.mine);
    copies.second.Save(copies.theirs);
    const int status = held.Resume();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(Load(file), expected);
    EXPECT_TRUE(TempFilesIn(folder.Path()).empty());
  }
}

}  // namespace
