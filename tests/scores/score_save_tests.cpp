/*
 * Checks that saving never costs the player scores: through links, without permission, with
 * oversized files, after a kill and with two copies of the game running. The ScoreSave tests
 * mostly call SaveScores directly and look at the files it leaves, including temporary ones. The
 * ScoreStore tests go through TScoreStore, which remembers what it loaded so that a later save can
 * merge in what another copy wrote meanwhile. That merge depends on a lock on the folder, and the
 * tests take such locks themselves to play the part of another process.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "score_files.h"
#include "scores/descriptor.h"
#include "scores/score_file.h"
#include "scores/score_store.h"
#include "scores/write_error.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t Nobody = 65534;

// The save must throw TWriteError with the path the caller used, so for a link that is the link's
// name and not its target. Another type of exception is not caught here and fails the test.
void ExpectSaveFails(const std::function<void()>& save, const fs::path& file) {
  try {
    save();
    ADD_FAILURE() << "saving to " << file << " succeeded";
  } catch (const TWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + file.string());
  }
}

// The hidden temporary files that saves of Bolvane.ini make beside it.
std::vector<fs::path> TempFilesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  // Only the folder itself is searched, so a test whose target lies in a subfolder has to ask for
  // that one too.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".Bolvane.ini.") && name.ends_with(".tmp")) found.push_back(entry.path());
  }
  return found;
}

const TEntries Table = {{"a", 900}, {"b", 800}, {"c", 700}, {"d", 600}, {"e", 500},
                        {"f", 400}, {"g", 300}, {"h", 200}, {"i", 100}, {"j", 0}};

// A score file of exactly `size` bytes whose best entry is "big".
std::string FileOfSize(std::size_t size) {
  std::string bytes = "[ScoreName]\nName0=big\n;";
  // The semicolon makes the padding one long comment line. The fixed start is 23 characters, so a
  // size below 24 would cut into it; the last byte is left for the line break.
  bytes.resize(size - 1, 'x');
  return bytes + "\n";
}

TEST(ScoreSave, AFileOverOneMebibyteIsNotReadAndNeverReplaced) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  WriteBytes(file, FileOfSize(1048576));
  EXPECT_EQ(Load(file)[0].first, "big") << "a file of exactly 1 MiB is read";

  // One byte over the limit is enough for the file to be refused.
  WriteBytes(file, FileOfSize(1048577));
  const auto before = folder.Snapshot();
  TScoreStore store({file, file, false});
  TScoreList list;
  const std::optional<std::string> note = store.Load(list);
  EXPECT_EQ(EntriesOf(list), DefaultTable);
  EXPECT_EQ(note, file.string() +
                      " was not read (it is larger than 1 MiB); the high scores start from the "
                      "defaults");
  // The list now holds the defaults, and saving it would wipe out scores that were never read, so
  // the store has to refuse.
  ExpectSaveFails([&] { store.Save(list); }, file);
  // The snapshot covers the whole folder, so it also shows that the failed save left no temporary
  // file.
  EXPECT_EQ(folder.Snapshot(), before);
}

// A sparse file costs no disk; reading it whole would cost a gigabyte of memory.
TEST(ScoreSave, AHugeFileIsNotReadAtAll) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  WriteBytes(file, "");
  // This extends the empty file to 1 GiB without writing any data.
  fs::resize_file(file, std::uintmax_t{1} << 30);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Load(file), DefaultTable);
  // The bound is meant to catch a load that reads the content before it looks at the size.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  // SaveScores refuses by itself, without a store that remembers a failed load.
  ExpectSaveFails([&] { SaveScores(ListOf(Table), file); }, file);
  EXPECT_EQ(fs::file_size(file), std::uintmax_t{1} << 30);
  EXPECT_TRUE(TempFilesIn(folder.Path()).empty());
}

TEST(ScoreSave, ALinkStaysALinkAndTheFileItNamesHoldsTheTable) {
  // A section the game does not use; finding it after the save shows that the target's content was
  // read and carried over.
  const std::string foreign = "[Kept]\nnote=stays\n";
  const struct {
    const char* Case;
    std::function<fs::path(const TTempFolder&)> Setup;  // returns the file the link names
  } cases[] = {
      {"relative link to a file beside it",
       [&](const TTempFolder& f) {
         WriteBytes(f / "real.ini", foreign);
         fs::create_symlink("real.ini", f / ScoreFileName);
         return f / "real.ini";
       }},
      {"absolute link to a file in another folder",
       [&](const TTempFolder& f) {
         fs::create_directory(f / "dotfiles");
         WriteBytes(f / "dotfiles" / "scores.ini", foreign);
         fs::create_symlink(f / "dotfiles" / "scores.ini", f / ScoreFileName);
         return f / "dotfiles" / "scores.ini";
       }},
      {"link to a link",
       [&](const TTempFolder& f) {
         fs::create_directories(f / "a" / "b");
         WriteBytes(f / "a" / "b" / "scores.ini", foreign);
         // A relative link is resolved from the folder that holds it, so this one leads to
         // a/b/scores.ini and not to b/scores.ini beside the first link.
         fs::create_symlink("b/scores.ini", f / "a" / "second");
         fs::create_symlink("a/second", f / ScoreFileName);
         return f / "a" / "b" / "scores.ini";
       }},
      {"dangling link whose folder exists",
       [](const TTempFolder& f) {
         fs::create_directory(f / "dotfiles");
         // The target does not exist yet, so the save has to create it where the link points
         // instead of replacing the link.
         fs::create_symlink("dotfiles/new.ini", f / ScoreFileName);
         return f / "dotfiles" / "new.ini";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TTempFolder folder;
    const fs::path link = folder / ScoreFileName;
    const fs::path target = c.Setup(folder);
    // Taken before the save, so that the link can be compared by its own text and not just by
    // where it leads.
    const fs::path linkText = fs::read_symlink(link);
    const bool existed = fs::exists(target);

    SaveScores(ListOf(Table), link);
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), linkText);
    // Reading the target directly and then through the link shows that both names still lead to
    // the same table.
    EXPECT_EQ(Load(target), Table);
    EXPECT_EQ(Load(link), Table);
    if (existed) {
      EXPECT_NE(ReadBytes(target).find("note=stays"), std::string::npos);
    }
    // A temporary file could be left beside the link or beside its target, so both folders are
    // searched.
    EXPECT_TRUE(TempFilesIn(folder.Path()).empty());
    EXPECT_TRUE(TempFilesIn(target.parent_path()).empty());
  }
}

TEST(ScoreSave, ALinkThatLeadsNowhereFailsAndStays) {
  const struct {
    const char* Case;
    std::function<void(const TTempFolder&)> Setup;
  } cases[] = {
      {"target folder missing",
       [](const TTempFolder& f) { fs::create_symlink("absent/new.ini", f / ScoreFileName); }},
      {"loop",
       [](const TTempFolder& f) {
         // The two links name each other, so following them never reaches a file.
         fs::create_symlink("other", f / ScoreFileName);
         fs::create_symlink(ScoreFileName, f / "other");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TTempFolder folder;
    c.Setup(folder);
    const auto before = folder.Snapshot();
    ExpectSaveFails([&] { SaveScores(ListOf(Table), folder / ScoreFileName); },
                    folder / ScoreFileName);
    // The links themselves must survive, and nothing may have been created in their place.
    EXPECT_EQ(folder.Snapshot(), before);
  }
}

// In a folder that anyone may write, as shared folders are, a file that its permissions keep
// from the player could still be renamed over. Only root can hand a file to another user, so
// the check runs as nobody in a child.
TEST(ScoreSave, AFileThePlayerMayNotWriteIsNotReplacedEvenWhereTheFolderAllows) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the files to another user";
  const TTempFolder folder;
  const fs::path locked = folder / ScoreFileName;
  const fs::path open = folder / "open.ini";
  const std::string old = "[ScoreName]\nName0=old\n";
  WriteBytes(locked, old);
  WriteBytes(open, old);
  // Anyone may now create and rename files here, so only the permissions of the files themselves
  // tell the two cases apart.
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  fs::permissions(open, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all |
                            fs::perms::others_read | fs::perms::others_write);
  // Each exit code names the step that failed: 2 for changing the user, 3 for a save that should
  // have failed, 4 for a wrong message and 5 for a wrong table in the open file.
  EXPECT_EXIT(
      {
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) std::_Exit(2);
        try {
          SaveScores(ListOf(Table), locked);
          std::_Exit(3);
        } catch (const TWriteError& error) {
          if (std::string(error.what()) != "Unable to write to " + locked.string()) std::_Exit(4);
        }
        SaveScores(ListOf(Table), open);  // what the permissions allow still works
        std::_Exit(Load(open) == Table ? 0 : 5);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(locked), old);
  // The content alone would not show a save that loosened the permissions.
  EXPECT_EQ(fs::status(locked).permissions() & fs::perms::others_write, fs::perms::none);
  EXPECT_TRUE(TempFilesIn(folder.Path()).empty());
}

TEST(ScoreSave, WhatAKilledSaveLeftIsClearedButNotTheFileOfASaveInProgress) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  // Digits between the prefix and .tmp mark a file as one made by a save, which is why the one
  // called notes has to stay.
  const fs::path abandoned = folder / ".Bolvane.ini.123456.tmp";
  const fs::path inProgress = folder / ".Bolvane.ini.777.tmp";
  const fs::path players = folder / ".Bolvane.ini.notes.tmp";  // the player's own
  const fs::path unrelated = folder / ".Bolvane.ini.bak";
  for (const fs::path& path : {abandoned, inProgress, players, unrelated})
    WriteBytes(path, "partial");
  // Another copy's save holds its temporary file locked while it writes.
  const TDescriptor held(::open(inProgress.c_str(), O_RDONLY | O_CLOEXEC));
  // A flock lock belongs to the open file, not to the process, so the save below meets this one as
  // it would meet another program's.
  ASSERT_EQ(::flock(held.Get(), LOCK_EX), 0);

  SaveScores(ListOf(Table), file);
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_TRUE(fs::exists(inProgress));
  EXPECT_TRUE(fs::exists(players));
  EXPECT_TRUE(fs::exists(unrelated));
  EXPECT_EQ(Load(file), Table);

  ::flock(held.Get(), LOCK_UN);
  // With the lock gone, nothing sets this file apart from an abandoned one, so the next save
  // clears it.
  SaveScores(ListOf(Table), file);
  EXPECT_FALSE(fs::exists(inProgress));
  EXPECT_TRUE(fs::exists(unrelated));
}

// Two stores on one location stand for two running copies of the game, each with the table it
// loaded.
struct TTwoCopies {
  explicit TTwoCopies(const TScoreLocation& location) : first(location), second(location) {
    // Both tables are loaded before either copy saves, so both stores start from the same base and
    // neither knows of the other's entry.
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
  // Saved as "tab here" and cut to 1023 characters: the file gives them back changed.
  list.Add("tab\there", 9000);
  list.Add(std::string(1100, 'n'), 8000);
  // Both scores beat the best default, so the new entries come first and the last two defaults
  // drop out, leaving ten.
  TEntries expected = {{"tab here", 9000}, {std::string(1023, 'n'), 8000}};
  expected.insert(expected.end(), DefaultTable.begin(), DefaultTable.end() - 2);
  // One save would not be enough: from the second on, the file holds the changed names. A store
  // that compared them with the names in memory would take "tab here" for another copy's entry and
  // add it beside "tab\there".
  for (int save = 0; save < 3; ++save) {
    store.Save(list);
    ASSERT_EQ(Load(file), expected) << "save " << save;
  }
}

TEST(ScoreStore, EachCopyKeepsTheEntriesTheOtherSaved) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  SaveScores(ListOf(Table), file);
  TTwoCopies copies({file, file, false});

  copies.mine.Add("mine", 650);
  copies.theirs.Add("theirs", 550);
  // No note comes back, because the lock was free and nothing had to be left out.
  EXPECT_EQ(copies.first.Save(copies.mine), std::nullopt);
  // The file now holds an entry this copy never loaded, so the save has to merge it with its own.
  EXPECT_EQ(copies.second.Save(copies.theirs), std::nullopt);
  EXPECT_EQ(Load(file), BothCopiesEntries);

  copies.mine.Add("later", 50);  // below the tenth: changes nothing
  copies.first.Save(copies.mine);
  EXPECT_EQ(Load(file), BothCopiesEntries);
  // Save also changes the list it is given: the first copy now has the entry of the second in
  // memory.
  EXPECT_EQ(EntriesOf(copies.mine), BothCopiesEntries);
}

// Until the player's own file exists, both copies start from the one beside the program.
TEST(ScoreStore, CopiesThatStartedFromTheFileBesideTheProgramKeepEachOthersEntries) {
  const TTempFolder folder;
  const fs::path preset = folder / "app" / ScoreFileName;
  // The folder for the player's own file does not exist yet, so the location asks for it to be
  // made.
  const TScoreLocation location{preset, folder / "data" / "bolvane" / ScoreFileName, true};
  fs::create_directories(preset.parent_path());
  SaveScores(ListOf(Table), preset);
  TTwoCopies copies(location);
  copies.mine.Add("mine", 650);
  copies.theirs.Add("theirs", 550);
  copies.first.Save(copies.mine);
  // This copy loaded the preset, but by now the other has created the player's own file, and its
  // entry there has to be kept.
  copies.second.Save(copies.theirs);
  EXPECT_EQ(Load(location.SaveTo), BothCopiesEntries);
  // The preset is only read, so it still holds the table it started with.
  EXPECT_EQ(Load(preset), Table);
}

TEST(ScoreStore, ALockHeldTooLongIsNotWaitedForAndTheTableIsSavedAsItIs) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  TTwoCopies copies({file, file, false});
  copies.mine.Add("mine", 6000);
  copies.first.Save(copies.mine);

  const TDescriptor folderFd(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The lock is taken on the folder and not on the score file, which a save may replace with a new
  // one.
  ASSERT_EQ(::flock(folderFd.Get(), LOCK_EX), 0);
  copies.theirs.Add("theirs", 5500);
  const auto start = std::chrono::steady_clock::now();
  const std::optional<std::string> note = copies.second.Save(copies.theirs);
  const auto waited = std::chrono::steady_clock::now() - start;
  // The lower bound shows that the save did wait for the lock, with some slack for timing; the
  // upper one shows that it gave up.
  EXPECT_GE(waited, std::chrono::milliseconds(1900));
  EXPECT_LT(waited, std::chrono::seconds(5));
  EXPECT_EQ(note, file.string() +
                      " is saved without the entries other copies of the game saved meanwhile: "
                      "its folder could not be locked (another copy of the game held it for too "
                      "long)");
  // The entry called mine is gone from the file: without the lock the table is written as it is,
  // and the note tells the player so.
  EXPECT_EQ(Load(file), EntriesOf(copies.theirs));
}

// A kill can come at any moment of a save; the file must always hold one whole table, and what
// a killed save leaves must not pile up.
TEST(ScoreSave, AKilledSaveLeavesAWholeTableAndNoPileOfTemporaryFiles) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  std::mt19937 random(std::random_device{}());
  // The random delay makes the kills land at different points, from before the program has started
  // to the middle of a later save.
  std::uniform_int_distribution<int> delay(0, 20000);  // µs
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::execl(BOLVANE_SAVE_LOOP, BOLVANE_SAVE_LOOP, file.c_str(), nullptr);
      // Reached only if execl fails. The code keeps the child from running on as a second copy of
      // the test.
      std::_Exit(127);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the child is gone and its locks are released before the folder is
    // examined.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that could not start or stopped early would leave nothing to check, so it must have
    // died from the signal.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop ended by itself, status " << status;

    // One leftover is allowed, from the save just killed; a second would mean that earlier ones
    // are not cleared.
    ASSERT_LE(TempFilesIn(folder.Path()).size(), 1u) << "after kill " << kill;
    // The kill may come before the first save is complete, and then there is no table to check.
    if (!fs::exists(file)) continue;
    const TEntries loaded = Load(file);
    const std::string round = std::to_string(loaded[0].second);
    // The loop writes tables of ten equal entries, such as "round 7" with the score 7, so a mix of
    // two saves or a cut file cannot match.
    ASSERT_EQ(loaded, TEntries(10, {"round " + round, loaded[0].second})) << "after kill " << kill;
  }
  SaveScores(ListOf(Table), file);
  // An ordinary save has to clear the last leftover, so the score file is all that remains in the
  // folder.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder.Path()), {}),
            std::vector<fs::path>{file});
}

}  // namespace
