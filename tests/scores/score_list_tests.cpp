// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "score_entries.h"
#include "scores/table/score_list.h"

namespace {

// Ten different scores in falling order: the list is full, 1000 is the mark a new score has to
// pass, and a tie comes up only where a test adds one.
const TEntries Table = {{"a", 5000}, {"b", 4000}, {"c", 3000}, {"d", 2000}, {"e", 1500},
                        {"f", 1400}, {"g", 1300}, {"h", 1200}, {"i", 1100}, {"j", 1000}};

TEST(ScoreList, NewListHoldsTenEmptyEntries) {
  EXPECT_EQ(EntriesOf(TScoreList{}), TEntries(10, {"", 0}));
}

TEST(ScoreList, QualifiesOnlyAboveTheTenthEntry) {
  const TScoreList list = ListOf(Table);
  // A tie with the tenth entry is not enough: the newcomer would go below its equal and so
  // straight off the end.
  EXPECT_FALSE(list.Qualifies(1000));
  EXPECT_TRUE(list.Qualifies(1001));
  // The limits of the type are tried because a test by subtraction, such as min - 1000, would
  // overflow.
  EXPECT_FALSE(list.Qualifies(std::numeric_limits<std::int32_t>::min()));
  EXPECT_TRUE(list.Qualifies(std::numeric_limits<std::int32_t>::max()));
}

TEST(ScoreList, AddPlacesTheEntryBelowEqualScoresAndDropsTheTenth) {
  struct TCase {
    std::string Name;
    std::int32_t Score;
    TEntries Expected;
  };
  // The cases are a score just above the tenth, a tie in the middle, a new best, a tie with an
  // empty name, and a tie with the tenth, which leaves the table as it was. Each expects the whole
  // table, so a wrong shift of the other entries shows too.
  const TCase cases[] = {
      {"x",
       1001,
       {{"a", 5000},
        {"b", 4000},
        {"c", 3000},
        {"d", 2000},
        {"e", 1500},
        {"f", 1400},
        {"g", 1300},
        {"h", 1200},
        {"i", 1100},
        {"x", 1001}}},
      {"x",
       4000,
       {{"a", 5000},
        {"b", 4000},
        {"x", 4000},
        {"c", 3000},
        {"d", 2000},
        {"e", 1500},
        {"f", 1400},
        {"g", 1300},
        {"h", 1200},
        {"i", 1100}}},
      {"x",
       6000,
       {{"x", 6000},
        {"a", 5000},
        {"b", 4000},
        {"c", 3000},
        {"d", 2000},
        {"e", 1500},
        {"f", 1400},
        {"g", 1300},
        {"h", 1200},
        {"i", 1100}}},
      {"",
       1500,
       {{"a", 5000},
        {"b", 4000},
        {"c", 3000},
        {"d", 2000},
        {"e", 1500},
        {"", 1500},
        {"f", 1400},
        {"g", 1300},
        {"h", 1200},
        {"i", 1100}}},
      {"x", 1000, Table},
  };
  for (const TCase& c : cases) {
    // Each case needs a fresh list, since Add changes it and the next case would meet the "x" of
    // the one before.
    TScoreList list = ListOf(Table);
    list.Add(c.Name, c.Score);
    EXPECT_EQ(EntriesOf(list), c.Expected) << c.Name << " " << c.Score;
  }
}

TEST(ScoreList, AddIntoAnOutOfOrderTableSortsNothing) {
  TScoreList list = ListOf({{"a", 100},
                            {"b", 5000},
                            {"c", 50},
                            {"d", 4000},
                            {"e", 3000},
                            {"f", 20},
                            {"g", 2000},
                            {"h", 1000},
                            {"i", 10},
                            {"j", 900}});
  // The place is above the first lower score from the top: 60 passes 100 and 5000 and stops at "c"
  // with 50. It gets in although the last cell holds 900, and "j" falls out by position although
  // "i" has only 10.
  list.Add("x", 60);
  EXPECT_EQ(EntriesOf(list), (TEntries{{"a", 100},
                                       {"b", 5000},
                                       {"x", 60},
                                       {"c", 50},
                                       {"d", 4000},
                                       {"e", 3000},
                                       {"f", 20},
                                       {"g", 2000},
                                       {"h", 1000},
                                       {"i", 10}}));
}

}  // namespace
