// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "save_checks.h"
#include "scores/table/score_file.h"
#include "scores/table/score_location.h"
#include "scores/table/score_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Sets or removes an environment variable for the life of the object.
class TScopedVariable {
 public:
  TScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before Set, because the pointer from getenv may go stale once the
    // environment changes. If the variable was not set, old_ stays without a value and the
    // destructor removes the variable again rather than leaving it set but empty.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~TScopedVariable() { Set(old_); }
  // A copy would restore the same variable a second time, perhaps over a value set since.
  TScopedVariable(const TScopedVariable&) = delete;
  TScopedVariable& operator=(const TScopedVariable&) = delete;

 private:
  // No value removes the variable, while an empty string sets it to nothing; the cases below tell
  // the two apart.
  void Set(const std::optional<std::string>& value) {
    if (value)
      ::setenv(name_, value->c_str(), 1);
    else
      ::unsetenv(name_);
  }

  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ScoreLocation, TheDataHomeFollowsTheXdgRules) {
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  // Copied into a path at once, since the record from getpwuid lies in storage that a later lookup
  // may overwrite.
  const fs::path accountHome = user->pw_dir;
  // An absolute XDG_DATA_HOME is taken as it is. Unset, empty or relative, it gives way to
  // .local/share under HOME, and when HOME is unset or empty too, the account's home folder takes
  // its place.
  const struct {
    std::optional<std::string> DataHome;
    std::optional<std::string> Home;
    fs::path Expected;
  } cases[] = {
      {"/srv/data", "/home/p", "/srv/data"},
      {std::nullopt, "/home/p", "/home/p/.local/share"},
      {"", "/home/p", "/home/p/.local/share"},
      {"relative/data", "/home/p", "/home/p/.local/share"},
      {std::nullopt, std::nullopt, accountHome / ".local/share"},
      {std::nullopt, "", accountHome / ".local/share"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.DataHome.value_or("(unset)") + " " + c.Home.value_or("(unset)"));
    // Both objects end with the pass, so every case starts from the environment the test was run
    // with.
    const TScopedVariable dataHome("XDG_DATA_HOME", c.DataHome);
    const TScopedVariable home("HOME", c.Home);
    EXPECT_EQ(UserDataHome(), c.Expected);
  }
}

TEST(ScoreLocation, AWritableProgramFolderKeepsTheFileBesideTheProgram) {
  const TTempFolder folder;
  const fs::path appDir = folder / "app";
  fs::create_directories(appDir);
  fs::create_directories(folder / "data" / "bolvane");
  // The data home already holds a table while the program folder has none: the writable program
  // folder must win even so, and ReadFrom then names a file that does not exist yet.
  WriteBytes(folder / "data" / "bolvane" / ScoreFileName, "[Score]\nScore0=1\n");
  const TScopedVariable dataHome("XDG_DATA_HOME", (folder / "data").string());

  // The same folder is given as program and data folder; the installed case below gives two
  // different ones.
  const TScoreLocation location = FindScoreLocation(appDir, appDir);
  EXPECT_EQ(location.ReadFrom, appDir / ScoreFileName);
  EXPECT_EQ(location.SaveTo, appDir / ScoreFileName);
  EXPECT_FALSE(location.MakeFolder);
  EXPECT_EQ(location.Place, TScorePlace::BesideProgram);
}

// Installed, the program's folder may well be writable (a prefix of one's own, root): the
// scores still go to the data home, and a table in the data folder is the starting one.
TEST(ScoreLocation, AnInstalledProgramAlwaysUsesTheDataHome) {
  const TTempFolder folder;
  const fs::path appDir = folder / "games";
  const fs::path dataDir = folder / "share" / "games" / "bolvane";
  fs::create_directories(appDir);
  fs::create_directories(dataDir);
  WriteBytes(dataDir / ScoreFileName, "[Score]\nScore0=1\n");
  const TScopedVariable dataHome("XDG_DATA_HOME", (folder / "data").string());
  const fs::path own = folder / "data" / "bolvane" / ScoreFileName;

  // With no file of the player's own yet, reading and saving part ways: the starting table is
  // read, and the data home takes the save.
  const TScoreLocation first = FindScoreLocation(appDir, dataDir);
  EXPECT_EQ(first.ReadFrom, dataDir / ScoreFileName);
  EXPECT_EQ(first.SaveTo, own);
  EXPECT_TRUE(first.MakeFolder);
  EXPECT_EQ(first.Place, TScorePlace::InstalledProgram);

  // Once the own file exists it must come before the starting table, or saved scores would never
  // be seen again.
  fs::create_directories(own.parent_path());
  WriteBytes(own, "[Score]\nScore0=2\n");
  EXPECT_EQ(FindScoreLocation(appDir, dataDir).ReadFrom, own);
}

// The child's part: as an unprivileged user, the first save goes to the data home with the
// preset as its starting table, and the next start reads the player's own file.
[[noreturn]] void CheckTheDataHomeIsUsed(const fs::path& appDir, const fs::path& dataHome) {
  // This has to come first: root may write anywhere, so the access check below would fail for it.
  BecomePlayer();
  ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  Require(::access(appDir.c_str(), W_OK) != 0, "the program folder is unwritable");
  const fs::path own = dataHome / "bolvane" / ScoreFileName;

  const TScoreLocation first = FindScoreLocation(appDir, appDir);
  Require(first.SaveTo == own, "saved to the data home");
  Require(first.ReadFrom == appDir / ScoreFileName, "the preset read first");
  TScoreList list;
  TScoreStore firstRun(first);
  firstRun.Load(list);
  Require(list.Cells[0].Name == "preset" && list.Cells[0].Score == 7777, "preset loaded");
  firstRun.Add(list, "first", 10);
  // Neither the data home nor the folder in it exists yet, so this save has to make both before it
  // can write.
  firstRun.Save(list);
  struct stat made {};
  Require(::stat(own.parent_path().c_str(), &made) == 0 && (made.st_mode & 07777) == 0700,
          "the folder is made private");

  // The location is looked up anew because the save has changed the answer: the own file is there
  // now.
  const TScoreLocation next = FindScoreLocation(appDir, appDir);
  Require(next.ReadFrom == own && next.SaveTo == own, "the own file read next");
  TScoreStore nextRun(next);
  nextRun.Load(list);
  // 8888 beats the preset's 7777, so the entry lands in the first cell, where the check below
  // looks for it.
  nextRun.Add(list, "own", 8888);
  nextRun.Save(list);
  TScoreList reloaded;
  TScoreStore(FindScoreLocation(appDir, appDir)).Load(reloaded);
  Require(reloaded.Cells[0].Name == "own" && reloaded.Cells[0].Score == 8888,
          "the own table read back");
  // _Exit skips the exit handlers inherited from the test process, and 0 is the code the parent
  // waits for.
  std::_Exit(0);
}

// Root may write anywhere, so as root the child runs as nobody in a folder root owns; any other
// user gets a folder without write permission.
TEST(ScoreLocation, AnUnwritableProgramFolderSendsTheScoresToTheDataHome) {
  const TTempFolder folder;
  const fs::path appDir = folder / "app";
  const fs::path home = folder / "home";
  fs::create_directories(appDir);
  fs::create_directories(home);
  const std::string preset = "[ScoreName]\nName0=preset\n[Score]\nScore0=7777\n";
  WriteBytes(appDir / ScoreFileName, preset);
  using fs::perms;
  // This is 0755: a child running as another user can enter the folders and read the preset, but
  // not write beside it.
  const perms traversable = perms::owner_all | perms::group_read | perms::group_exec |
                            perms::others_read | perms::others_exec;
  fs::permissions(folder.Path(), traversable);
  fs::permissions(appDir, traversable);
  fs::permissions(appDir / ScoreFileName,
                  perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  // The child makes the data home inside this folder, so it must be able to write here.
  GiveToPlayer(home);
  // Without root the child is the folder's owner, whom 0755 still lets write, so that bit has to
  // go.
  if (::geteuid() != 0) fs::permissions(appDir, perms::owner_write, fs::perm_options::remove);
  // The check runs in a process of its own, so its change of user and environment does not reach
  // this one.
  EXPECT_EXIT(CheckTheDataHomeIsUsed(appDir, home / "data"), testing::ExitedWithCode(0), "");
  // An unchanged preset shows that neither of the child's saves went to the program folder.
  EXPECT_EQ(ReadBytes(appDir / ScoreFileName), preset);
  // The owner needs the write permission back for the file in the folder to be deleted with it.
  fs::permissions(appDir, perms::owner_write, fs::perm_options::add);
}

TEST(ScoreLocation, AFolderThatCannotBeMadeNamesTheFullPath) {
  const TTempFolder folder;
  // A plain file stands where a folder is needed, which stops even root from making one below it.
  WriteBytes(folder / "plain", "");
  const fs::path file = folder / "plain" / "bolvane" / ScoreFileName;
  TScoreStore store(TScoreLocation{file, file, true});
  TScoreList list;
  store.Add(list, "new", 1);
  // The error must name the score file itself, not the folder that could not be made.
  ExpectSaveFails([&] { store.Save(list); }, file);
  EXPECT_EQ(ReadBytes(folder / "plain"), "");
}

}  // namespace
