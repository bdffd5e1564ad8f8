// SPDX-License-Identifier: GPL-3.0-or-later
// A score file in a folder that another user may write: what he puts there (links, files that
// look like a save's leftovers, a link swapped in during a save) is never read through, written
// through or removed, and costs a save no time. Root plays and nobody is the other user, so
// these need root.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "held_copy.h"
#include "save_checks.h"
#include "score_files.h"
#include "scores/files/temp_file.h"
#include "scores/table/score_file.h"
#include "scores/table/score_store.h"

namespace fs = std::filesystem;

namespace {

// Runs `step` as nobody in a child; false when it failed there.
bool AsNobody(const std::function<bool()>& step) {
  const pid_t child = ::fork();
  if (child == 0) {
    BecomePlayer();
    std::_Exit(step() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

bool Link(const fs::path& to, const fs::path& at) { return ::symlink(to.c_str(), at.c_str()) == 0; }

bool MakeFiles(const fs::path& folder, int from, int count) {
  for (int k = from; k < from + count; ++k) {
    const fs::path name = folder / (".Bolvane.ini." + std::to_string(k) + ".tmp");
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
  }
  return true;
}

// A folder that nobody may write as well as root, and beside it a file only root may read or
// write, in a folder only root may enter: what another user's link would aim at.
struct TSharedFolder {
  explicit TSharedFolder(mode_t mode = 01777, uid_t owner = 0, gid_t group = 0) {
    fs::permissions(top.Path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(shared);
    EXPECT_EQ(::chown(shared.c_str(), owner, group), 0);
    EXPECT_EQ(::chmod(shared.c_str(), mode), 0);
    fs::create_directory(secret.parent_path());
    fs::permissions(secret.parent_path(), fs::perms::owner_all);
    WriteBytes(secret, "[Secret]\nkey=root's only\n");
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  }
  TTempFolder top;
  fs::path shared = top / "shared";
  fs::path file = shared / ScoreFileName;
  fs::path secret = top / "private" / "secret.ini";
};

TEST(SharedFolder, ALinkAnotherUserMadeIsNotFollowedAnywhereOnTheWay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  const struct {
    const char* Folder;
    mode_t Mode;
    uid_t Owner;
    gid_t Group;
  } folders[] = {
      {"1777", 01777, 0, 0},
      {"2775 of nobody's group", 02775, 0, Nobody},
      {"nobody's own", 0755, Nobody, Nobody},
  };
  // Each returns the link that must not be followed; root's own steps are taken as root.
  const struct {
    const char* Case;
    std::function<fs::path(const TSharedFolder&)> Plant;
  } links[] = {
      {"to a file only root may write",
       [](const TSharedFolder& f) {
         EXPECT_TRUE(AsNobody([&] { return Link(f.secret, f.file); }));
         return f.file;
       }},
      {"to a file yet to be made",
       [](const TSharedFolder& f) {
         EXPECT_TRUE(AsNobody([&] { return Link(f.secret.parent_path() / "new.ini", f.file); }));
         return f.file;
       }},
      {"the player's own link to another user's",
       [](const TSharedFolder& f) {
         EXPECT_TRUE(AsNobody([&] { return Link(f.secret, f.shared / "hop"); }));
         EXPECT_TRUE(Link("hop", f.file));
         return f.shared / "hop";
       }},
      {"the player's own link through another user's link to a folder",
       [](const TSharedFolder& f) {
         EXPECT_TRUE(AsNobody([&] { return Link(f.secret.parent_path(), f.shared / "dir"); }));
         EXPECT_TRUE(Link("dir/secret.ini", f.file));
         return f.shared / "dir";
       }},
  };
  for (const auto& folder : folders) {
    for (const auto& link : links) {
      SCOPED_TRACE(std::string(folder.Folder) + " folder, " + link.Case);
      const TSharedFolder f(folder.Mode, folder.Owner, folder.Group);
      const fs::path refused = link.Plant(f);
      const auto before = f.top.Snapshot();

      TScoreStore store({f.file, f.file, false});
      TScoreList list;
      EXPECT_EQ(store.Load(list), f.file.string() + " was not read (" + refused.string() +
                                      " is a link made by nobody, not by this user or root, so "
                                      "it is not followed); the high scores start from the "
                                      "defaults");
      EXPECT_EQ(EntriesOf(list), DefaultTable);
      store.Add(list, "new", 9999);
      ExpectSaveFails([&] { store.Save(list); }, f.file);
      EXPECT_EQ(f.top.Snapshot(), before);
    }
  }
}

// Root's links are the system's; the player's own are his, in any folder.
TEST(SharedFolder, TheLinksOfThePlayersOwnAndOfRootsAreFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  const struct {
    const char* Case;
    bool RootMakesTheLink;
  } cases[] = {{"the player's own", false}, {"root's", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TSharedFolder f;
    const fs::path target = f.top / "nobody's" / "scores.ini";
    fs::create_directory(target.parent_path());
    GiveToPlayer(target.parent_path());
    if (c.RootMakesTheLink) {
      ASSERT_TRUE(Link(target, f.file));
    } else {
      ASSERT_TRUE(AsNobody([&] { return Link(target, f.file); }));
    }
    EXPECT_TRUE(AsNobody([&] {
      return !SaveAnEntry(f.file) && fs::is_symlink(f.file) && fs::read_symlink(f.file) == target;
    }));
    EXPECT_EQ(Load(target)[0], (std::pair<std::string, std::int32_t>{"new", 9999}));
  }
}

// Nobody's files are not opened, let alone removed, whatever they look like; the player's own
// leftover goes.
TEST(SharedFolder, ASaveRemovesOnlyThePlayersOwnLeftoversAndFollowsNoLinkAmongThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  const TSharedFolder f;
  const fs::path planted = f.shared / ".Bolvane.ini.111.tmp";
  const fs::path linked = f.shared / ".Bolvane.ini.222.tmp";
  const fs::path own = f.shared / ".Bolvane.ini.333.tmp";
  ASSERT_TRUE(AsNobody([&] {
    WriteBytes(planted, "nobody's");
    return Link(f.secret, linked);
  }));
  WriteBytes(own, "partial");
  const std::string secret = ReadBytes(f.secret);

  SaveAnEntry(f.file);
  EXPECT_EQ(ReadBytes(planted), "nobody's");
  EXPECT_EQ(fs::read_symlink(linked), f.secret);
  EXPECT_EQ(ReadBytes(f.secret), secret);
  EXPECT_FALSE(fs::exists(own));
  EXPECT_EQ(Load(f.file)[0].first, "new");
}

// In the player's own folder every leftover of his goes; where others may write, only the first
// entries are looked at.
TEST(SharedFolder, ASaveLooksAtEveryEntryOnlyInAFolderNoOneElseMayWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  constexpr int Leftovers = 3 * MaxSharedEntriesLookedAt;
  const struct {
    const char* Case;
    mode_t Mode;
    bool AllCleared;
  } cases[] = {{"0700", 0700, true}, {"1777", 01777, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TSharedFolder f(c.Mode);
    ASSERT_TRUE(MakeFiles(f.shared, 0, Leftovers));
    SaveAnEntry(f.file);
    const std::size_t left = TempFilesIn(f.shared).size();
    if (c.AllCleared) {
      EXPECT_EQ(left, 0u);
    } else {
      EXPECT_GE(left, static_cast<std::size_t>(Leftovers - MaxSharedEntriesLookedAt));
    }
  }
}

// 100,000 names that another user made to look like leftovers took every save 0.6 s and more.
TEST(SharedFolder, WhatAnotherUserPutsInTheFolderCostsASaveNoTime) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  constexpr int Planted = 100000;
  const TSharedFolder f;
  ASSERT_TRUE(AsNobody([&] { return MakeFiles(f.shared, 0, Planted); }));
  for (int save = 0; save < 3; ++save) {
    const auto start = std::chrono::steady_clock::now();
    SaveAnEntry(f.file);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300))
        << "save " << save;
  }
  EXPECT_EQ(TempFilesIn(f.shared).size(), static_cast<std::size_t>(Planted));
}

// The other user owns the file and swaps a link in for it while the player's save stands right
// before putting its own in place: the swap takes the link, which goes back, and the save fails.
TEST(SharedFolder, ALinkSwappedInAtTheLastInstantStaysAndTheSaveFails) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  const TSharedFolder f;
  ASSERT_TRUE(AsNobody([&] {
    WriteBytes(f.file, "[ScoreName]\nName0=nobody's\n");
    return ::chmod(f.file.c_str(), 0666) == 0;
  }));
  const std::string secret = ReadBytes(f.secret);
  THeldCopy held(f.file, "held", 9999, 2000, SYS_renameat2);
  if (!held.Traceable()) GTEST_SKIP() << "this system lets no process be traced";
  ASSERT_TRUE(held.IsHeld()) << "the copy ended before the call";
  ASSERT_TRUE(AsNobody([&] {
    const fs::path swapped = f.shared / "swapped";
    return Link(f.secret, swapped) && ::rename(swapped.c_str(), f.file.c_str()) == 0;
  }));

  const int status = held.Resume();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
  EXPECT_EQ(fs::read_symlink(f.file), f.secret);
  EXPECT_EQ(ReadBytes(f.secret), secret);
  EXPECT_TRUE(TempFilesIn(f.shared).empty());
}

}  // namespace
