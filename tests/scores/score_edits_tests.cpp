// SPDX-License-Identifier: GPL-3.0-or-later
// A score file changed while the game runs, by sed -i as a player would or by another copy: a
// save puts in only the entries this copy added, so every other change stays.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "save_checks.h"
#include "score_files.h"
#include "scores/table/score_file.h"
#include "scores/table/score_store.h"

namespace fs = std::filesystem;

namespace {

const TEntries WithLow0 = {{"a", 900}, {"b", 800}, {"c", 700}, {"d", 600}, {"e", 500},
                           {"f", 400}, {"g", 300}, {"h", 200}, {"i", 100}, {"low0", 0}};

void Sed(const std::string& script, const fs::path& file) {
  const std::string command = "sed -i '" + script + "' '" + file.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void RenameLow0(const fs::path& file) { Sed("s/^Name9=low0$/Name9=EDITED/", file); }
const TEntries Low0Renamed = [] {
  TEntries entries = WithLow0;
  entries.back().first = "EDITED";
  return entries;
}();
// Entry 2 renamed and entry 8 raised by sed, then "me" (650) entered.
const TEntries RenamedAndRaisedWithMe = {{"a", 900}, {"b", 800}, {"EDITED", 700}, {"me", 650},
                                         {"d", 600}, {"e", 500}, {"f", 400},      {"g", 300},
                                         {"h", 200}, {"i", 850}};
// What another program wrote, without b, c and d, then the same with "me" (450) entered.
const TEntries MovedUp = {{"a", 900}, {"e", 500}, {"f", 400}, {"g", 300}, {"h", 200},
                          {"i", 100}, {"x", 1},   {"x", 1},   {"x", 1},   {"x", 1}};
const TEntries MovedUpWithMe = {{"a", 900}, {"e", 500}, {"me", 450}, {"f", 400}, {"g", 300},
                                {"h", 200}, {"i", 100}, {"x", 1},    {"x", 1},   {"x", 1}};

// A copy of the game that loaded `file`.
struct TRunningCopy {
  explicit TRunningCopy(const fs::path& file) : store({file, file, false}) { store.Load(list); }
  TScoreStore store;
  TScoreList list;
};

TEST(ScoreEdits, AnEditMadeWhileTheGameRunsStaysAndTheNewEntriesGoInByTheRuleOfAdd) {
  const struct {
    const char* Case;
    std::function<void(const fs::path&)> Edit;
    TEntries Added;  // by this copy, in this order
    TEntries Expected;
  } cases[] = {
      {"the lowest renamed, nothing new", RenameLow0, {}, Low0Renamed},
      {"the lowest renamed, one new below it", RenameLow0, {{"me", -5}}, Low0Renamed},
      {"one renamed and one given a higher score, two new",
       [](const fs::path& f) { Sed("s/^Name2=c$/Name2=EDITED/; s/^Score8=100$/Score8=850/", f); },
       {{"me", 650}, {"again", 50}},
       RenamedAndRaisedWithMe},
      {"entries removed and the rest moved up, by another program",
       [](const fs::path& f) { SaveTable(ListOf(MovedUp), f); },
       {{"me", 450}},
       MovedUpWithMe},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TTempFolder folder;
    const fs::path file = folder / ScoreFileName;
    SaveTable(ListOf(WithLow0), file);
    TRunningCopy copy(file);
    c.Edit(file);
    for (const auto& [name, score] : c.Added) copy.store.Add(copy.list, name, score);
    EXPECT_EQ(copy.store.Save(copy.list), std::nullopt);
    EXPECT_EQ(Load(file), c.Expected);
    if (!c.Added.empty()) {
      EXPECT_EQ(EntriesOf(copy.list), c.Expected) << "the table shown";
    }
    copy.store.Save(copy.list);
    EXPECT_EQ(Load(file), c.Expected) << "a second save adds nothing again";
  }
}

// Not even the file's time of change moves: no rewrite with the same bytes, no keys filled in,
// no file made.
TEST(ScoreEdits, ASaveWithNothingNewTouchesNothing) {
  const struct {
    const char* Case;
    std::function<void(const fs::path&)> Make;
  } cases[] = {
      {"the table as saved", [](const fs::path& f) { SaveTable(ListOf(WithLow0), f); }},
      {"keys missing", [](const fs::path& f) { WriteBytes(f, "[ScoreName]\nName0=EDITED\n"); }},
      {"no file", [](const fs::path&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const TTempFolder folder;
    const fs::path file = folder / ScoreFileName;
    c.Make(file);
    std::optional<fs::file_time_type> changed;
    if (fs::exists(file)) {
      changed = fs::last_write_time(file) - std::chrono::hours(1);
      fs::last_write_time(file, *changed);
    }
    TRunningCopy copy(file);
    const TScoreList shown = copy.list;
    const auto before = folder.Snapshot();
    EXPECT_EQ(copy.store.Save(copy.list), std::nullopt);
    EXPECT_EQ(folder.Snapshot(), before);
    if (changed) {
      EXPECT_EQ(fs::last_write_time(file), *changed);
    }
    EXPECT_EQ(copy.list, shown);
  }
}

// Two copies both running: what one removed is not brought back by the other's save.
TEST(ScoreEdits, AnEntryAnotherCopyPushedOutDoesNotComeBack) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  SaveTable(ListOf(WithLow0), file);
  TRunningCopy first(file);
  TRunningCopy second(file);
  first.store.Add(first.list, "first", 950);
  first.store.Save(first.list);
  second.store.Add(second.list, "second", 50);
  second.store.Save(second.list);
  const TEntries expected = {{"first", 950}, {"a", 900}, {"b", 800}, {"c", 700}, {"d", 600},
                             {"e", 500},     {"f", 400}, {"g", 300}, {"h", 200}, {"i", 100}};
  EXPECT_EQ(Load(file), expected) << "low0 was pushed out by the first copy's entry";
  EXPECT_EQ(EntriesOf(second.list), expected);
}

// The entries wait while the file can't be read, and go in once, into the file as it then is.
TEST(ScoreEdits, EntriesThatASaveCouldNotWriteGoInOnceWithTheNextSave) {
  const TTempFolder folder;
  const fs::path file = folder / ScoreFileName;
  SaveTable(ListOf(WithLow0), file);
  TRunningCopy copy(file);
  copy.store.Add(copy.list, "me", 650);
  fs::rename(file, folder / "away");
  fs::create_directory(file);  // not a file: not read, never replaced
  ExpectSaveFails([&] { copy.store.Save(copy.list); }, file);
  copy.store.Add(copy.list, "again", 550);
  ExpectSaveFails([&] { copy.store.Save(copy.list); }, file);
  fs::remove(file);
  fs::rename(folder / "away", file);
  Sed("s/^Name0=a$/Name0=EDITED/", file);
  EXPECT_EQ(copy.store.Save(copy.list), std::nullopt);
  const TEntries expected = {{"EDITED", 900}, {"b", 800}, {"c", 700}, {"me", 650}, {"d", 600},
                             {"again", 550},  {"e", 500}, {"f", 400}, {"g", 300},  {"h", 200}};
  EXPECT_EQ(Load(file), expected);
  copy.store.Save(copy.list);
  EXPECT_EQ(Load(file), expected);
}

// With no file, the table the entries go into is the one the next start would read: the file
// beside the program, until the player's own exists, else the defaults.
TEST(ScoreEdits, WithoutAFileTheEntriesGoIntoTheStartingTable) {
  const TTempFolder folder;
  const fs::path preset = folder / "app" / ScoreFileName;
  const fs::path own = folder / "data" / "bolvane" / ScoreFileName;
  fs::create_directories(preset.parent_path());
  SaveTable(ListOf(WithLow0), preset);
  TScoreStore store({preset, own, true});
  TScoreList list;
  store.Load(list);
  Sed("s/^Name0=a$/Name0=shipped/", preset);
  store.Add(list, "me", 650);
  store.Save(list);
  const TEntries expected = {{"shipped", 900}, {"b", 800}, {"c", 700}, {"me", 650}, {"d", 600},
                             {"e", 500},       {"f", 400}, {"g", 300}, {"h", 200},  {"i", 100}};
  EXPECT_EQ(Load(own), expected);

  fs::remove(own);
  TScoreStore alone({own, own, false});
  alone.Add(list, "me", 1250);
  alone.Save(list);
  TEntries defaultsWithMe = DefaultTable;
  defaultsWithMe.insert(defaultsWithMe.begin() + 7, {"me", 1250});
  defaultsWithMe.pop_back();
  EXPECT_EQ(Load(own), defaultsWithMe);
}

}  // namespace
