// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "score_entries.h"
#include "scores/table/score_merge.h"

namespace {

// The base of every merge here: the table as it was before either copy added anything.
const TEntries Loaded = {{"a", 5000}, {"b", 4000}, {"c", 3000}, {"d", 2000}, {"e", 1500},
                         {"f", 1400}, {"g", 1300}, {"h", 1200}, {"i", 1100}, {"j", 1000}};

// What another copy added to the table loaded, entered into `mine`.
TEntries Merged(const TEntries& mine, const TEntries& now) {
  TScoreList list = ListOf(mine);
  // What is new is found by comparing the file with Loaded alone; `mine` has no say in it and only
  // receives the result through the usual rule of adding.
  AddEntries(list, EntriesAddedTo(ListOf(Loaded), ListOf(now)));
  return EntriesOf(list);
}

TEST(ScoreMerge, NothingChangesWhenTheFileIsAsLoaded) {
  const TEntries mine = {{"a", 5000}, {"b", 4000}, {"me", 3500}, {"c", 3000}, {"d", 2000},
                         {"e", 1500}, {"f", 1400}, {"g", 1300},  {"h", 1200}, {"i", 1100}};
  // "me" is missing from the file but stays: a merge takes over additions, never absences.
  EXPECT_EQ(Merged(mine, Loaded), mine);
  EXPECT_EQ(Merged(Loaded, Loaded), Loaded);
}

TEST(ScoreMerge, EntriesAnotherCopySavedAreInsertedByTheRuleOfAdd) {
  const TEntries mine = {{"a", 5000}, {"b", 4000}, {"me", 3500}, {"c", 3000}, {"d", 2000},
                         {"e", 1500}, {"f", 1400}, {"g", 1300},  {"h", 1200}, {"i", 1100}};
  // The other copy's two additions pushed "i" and "j" out of the file. Entered into `mine`,
  // "other" drops "i", and then "second" with 1250 goes above "h" with 1200 and drops that.
  const TEntries now = {{"other", 6000}, {"a", 5000}, {"b", 4000}, {"c", 3000},      {"d", 2000},
                        {"e", 1500},     {"f", 1400}, {"g", 1300}, {"second", 1250}, {"h", 1200}};
  const TEntries expected = {{"other", 6000}, {"a", 5000},     {"b", 4000}, {"me", 3500},
                             {"c", 3000},     {"d", 2000},     {"e", 1500}, {"f", 1400},
                             {"g", 1300},     {"second", 1250}};
  EXPECT_EQ(Merged(mine, now), expected);
}

TEST(ScoreMerge, AnEntryEqualToOneOfMineStillCountsWhenTheBaseLacksIt) {
  // Two players of the same name reaching the same score in two copies: both are kept.
  const TEntries mine = {{"a", 5000}, {"x", 4500}, {"b", 4000}, {"c", 3000}, {"d", 2000},
                         {"e", 1500}, {"f", 1400}, {"g", 1300}, {"h", 1200}, {"i", 1100}};
  // The base has no "x", so the one in the file counts as new although `mine` holds its equal; it
  // goes below that one, and "i" falls out.
  const TEntries now = mine;
  const TEntries expected = {{"a", 5000}, {"x", 4500}, {"x", 4500}, {"b", 4000}, {"c", 3000},
                             {"d", 2000}, {"e", 1500}, {"f", 1400}, {"g", 1300}, {"h", 1200}};
  EXPECT_EQ(Merged(mine, now), expected);
}

TEST(ScoreMerge, AnEntryWithTheScoreOfOneInTheBaseUnderAnotherNameIsNew) {
  TEntries now = Loaded;
  // Name and score must both match for an entry to count as known. "other" is therefore added
  // below its equal "c", which stays although the file has lost it.
  now[2] = {"other", 3000};
  const TEntries expected = {{"a", 5000}, {"b", 4000}, {"c", 3000}, {"other", 3000}, {"d", 2000},
                             {"e", 1500}, {"f", 1400}, {"g", 1300}, {"h", 1200},     {"i", 1100}};
  EXPECT_EQ(Merged(Loaded, now), expected);
}

TEST(ScoreMerge, ADuplicateInTheFileCountsOnceAgainstOneInTheBase) {
  // The one "a" in the base accounts for one of the two here. The second is added below its equal
  // and pushes out "j", which gives just the table in the file.
  const TEntries now = {{"a", 5000}, {"a", 5000}, {"b", 4000}, {"c", 3000}, {"d", 2000},
                        {"e", 1500}, {"f", 1400}, {"g", 1300}, {"h", 1200}, {"i", 1100}};
  EXPECT_EQ(Merged(Loaded, now), now);
}

TEST(ScoreMerge, AnEntryBelowTheTenthIsNotInserted) {
  TEntries now = Loaded;
  // "low" is new to the base, but 900 does not pass the 1000 of "j", so adding it changes nothing.
  now.back() = {"low", 900};
  EXPECT_EQ(Merged(Loaded, now), Loaded);
}

}  // namespace
