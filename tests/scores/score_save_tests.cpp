// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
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

#include "save_checks.h"
#include "score_files.h"
#include "scores/files/descriptor.h"
#include "scores/files/whole_file.h"
#include "scores/files/write_error.h"
#include "scores/table/score_file.h"
#include "scores/table/score_store.h"

namespace fs = std::filesystem;

namespace {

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

  WriteBytes(file, FileOfSize(1048577));
  const auto before = folder.Snapshot();
  TScoreStore store({file, file, false});
  TScoreList list;
  const std::optional<std::string> note = store.Load(list);
  EXPECT_EQ(EntriesOf(list), DefaultTable);
  EXPECT_EQ(note, file.string() +
                      " was not read (it is larger than 1 MiB); the high scores start from the "
                      "defaults");
  store.Add(list, "new", 9999);
  ExpectSaveFails([&] { store.Save(list); }, file);
  EXPECT_EQ(folder.Snapshot(), before);
}

// A sparse file costs no disk; reading it whole would cost a gigabyte of memory.
TEST(ScoreSave, AHugeFileIsNotReadAtAll) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  WriteBytes(file, "");
  fs::resize_file(file, std::uintmax_t{1} << 30);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Load(file), DefaultTable);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  ExpectSaveFails([&] { SaveTable(ListOf(Table), file); }, file);
  EXPECT_EQ(fs::file_size(file), std::uintmax_t{1} << 30);
  EXPECT_TRUE(TempFilesIn(folder.Path()).empty());
}

// A file of `size` bytes that a comment fills.
std::string CommentOfSize(std::size_t size) { return ";" + std::string(size - 2, 'x') + "\n"; }

TEST(ScoreSave, ASaveNeverWritesAFileTooLargeToReadBackButLeavesTheOldOne) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  WriteBytes(file, CommentOfSize(100));
  SaveTable(ListOf(Table), file);
  const std::size_t growth = fs::file_size(file) - 100;  // what saving the table adds
  const struct {
    std::size_t Size;
    bool Fits;
  } cases[] = {
      {MaxFileSize - growth, true},
      {MaxFileSize - growth + 1, false},
      {1048571, false},
      {MaxFileSize, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Size);
    WriteBytes(file, CommentOfSize(c.Size));
    if (c.Fits) {
      SaveTable(ListOf(Table), file);
      EXPECT_EQ(fs::file_size(file), MaxFileSize);
      EXPECT_EQ(Load(file), Table);
      continue;
    }
    const auto before = folder.Snapshot();
    ExpectSaveFails([&] { SaveTable(ListOf(Table), file); }, file);
    ExpectSaveFails([&] { SaveAnEntry(file); }, file);
    EXPECT_EQ(folder.Snapshot(), before);
  }
}

TEST(ScoreSave, ALinkStaysALinkAndTheFileItNamesHoldsTheTable) {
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
         fs::create_symlink("b/scores.ini", f / "a" / "second");
         fs::create_symlink("a/second", f / ScoreFileName);
         return f / "a" / "b" / "scores.ini";
       }},
      {"dangling link whose folder exists",
       [](const TTempFolder& f) {
         fs::create_directory(f / "dotfiles");
         fs::create_symlink("dotfiles/new.ini", f / ScoreFileName);
         return f / "dotfiles" / "new.ini";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TTempFolder folder;
    const fs::path link = folder / ScoreFileName;
    const fs::path target = c.Setup(folder);
    const fs::path linkText = fs::read_symlink(link);
    const bool existed = fs::exists(target);

    SaveTable(ListOf(Table), link);
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), linkText);
    EXPECT_EQ(Load(target), Table);
    EXPECT_EQ(Load(link), Table);
    if (existed) {
      EXPECT_NE(ReadBytes(target).find("note=stays"), std::string::npos);
    }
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
         fs::create_symlink("other", f / ScoreFileName);
         fs::create_symlink(ScoreFileName, f / "other");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TTempFolder folder;
    c.Setup(folder);
    const auto before = folder.Snapshot();
    ExpectSaveFails([&] { SaveTable(ListOf(Table), folder / ScoreFileName); },
                    folder / ScoreFileName);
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
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  fs::permissions(open, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all |
                            fs::perms::others_read | fs::perms::others_write);
  EXPECT_EXIT(
      {
        BecomePlayer();
        try {
          SaveTable(ListOf(Table), locked);
          std::_Exit(3);
        } catch (const TWriteError& error) {
          if (std::string(error.what()) != "Unable to write to " + locked.string()) std::_Exit(4);
        }
        SaveTable(ListOf(Table), open);  // what the permissions allow still works
        std::_Exit(Load(open) == Table ? 0 : 5);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(locked), old);
  EXPECT_EQ(fs::status(locked).permissions() & fs::perms::others_write, fs::perms::none);
  EXPECT_TRUE(TempFilesIn(folder.Path()).empty());
}

// A save puts a new file in place of the old one, which gives it the old one's owner, group and
// permission bits: root always can, a player the group he is a member of. A file shared by a
// group stays one that the group may write.
TEST(ScoreSave, AReplacedFileKeepsItsOwnerGroupAndPermissionBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  const group* games = ::getgrnam("games");
  const gid_t gamesGroup = games ? games->gr_gid : 60;
  const struct {
    const char* Case;
    uid_t Owner;
    gid_t Group;
    mode_t Mode;
    bool ByPlayer;     // saved by nobody, a member of group nobody, not by root
    uid_t OwnerAfter;  // only root may give a file to another user
  } cases[] = {
      {"root saves nobody's file", Nobody, Nobody, 0600, false, Nobody},
      {"root saves a file of group games", 0, gamesGroup, 0664, false, 0},
      {"a player saves a file of his group", 0, Nobody, 0664, true, Nobody},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TTempFolder folder;
    const fs::path file = folder / ScoreFileName;
    SaveTable(ListOf(Table), file);
    ASSERT_EQ(::chown(file.c_str(), c.Owner, c.Group), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.Mode), 0);
    if (c.ByPlayer) {
      fs::permissions(folder.Path(), fs::perms::all);
      EXPECT_EXIT(
          {
            BecomePlayer();
            SaveAnEntry(file);
            std::_Exit(0);
          },
          testing::ExitedWithCode(0), "");
    } else {
      SaveAnEntry(file);
    }
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, c.OwnerAfter);
    EXPECT_EQ(after.st_gid, c.Group);
    EXPECT_EQ(after.st_mode & 07777, c.Mode);
    EXPECT_EQ(Load(file)[0].first, "new");
  }
}

TEST(ScoreSave, WhatAKilledSaveLeftIsClearedButNotTheFileOfASaveInProgress) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  const fs::path abandoned = folder / ".Bolvane.ini.123456.tmp";
  const fs::path inProgress = folder / ".Bolvane.ini.777.tmp";
  // The player's own: no number where a save puts one.
  const fs::path players = folder / ".Bolvane.ini.notes.tmp";
  const fs::path playersEmpty = folder / ".Bolvane.ini..tmp";
  const fs::path unrelated = folder / ".Bolvane.ini.bak";
  for (const fs::path& path : {abandoned, inProgress, players, playersEmpty, unrelated})
    WriteBytes(path, "partial");
  // Another copy's save holds its temporary file locked while it writes.
  const TDescriptor held(::open(inProgress.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(::flock(held.Get(), LOCK_EX), 0);

  SaveTable(ListOf(Table), file);
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_TRUE(fs::exists(inProgress));
  EXPECT_TRUE(fs::exists(players));
  EXPECT_TRUE(fs::exists(playersEmpty));
  EXPECT_TRUE(fs::exists(unrelated));
  EXPECT_EQ(Load(file), Table);

  ::flock(held.Get(), LOCK_UN);
  SaveAnEntry(file);  // a save that writes: one that changes nothing clears nothing either
  EXPECT_FALSE(fs::exists(inProgress));
  EXPECT_TRUE(fs::exists(unrelated));
}

// A kill can come at any moment of a save; the file must always hold one whole table, and what
// a killed save leaves must not pile up.
TEST(ScoreSave, AKilledSaveLeavesAWholeTableAndNoPileOfTemporaryFiles) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delay(0, 20000);  // µs
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::execl(BOLVANE_SAVE_LOOP, BOLVANE_SAVE_LOOP, file.c_str(), nullptr);
      std::_Exit(127);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop ended by itself, status " << status;

    ASSERT_LE(TempFilesIn(folder.Path()).size(), 1u) << "after kill " << kill;
    if (!fs::exists(file)) continue;
    const TEntries loaded = Load(file);
    const std::string round = std::to_string(loaded[0].second);
    ASSERT_EQ(loaded, TEntries(10, {"round " + round, loaded[0].second})) << "after kill " << kill;
  }
  SaveTable(ListOf(Table), file);
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder.Path()), {}),
            std::vector<fs::path>{file});
}

}  // namespace
