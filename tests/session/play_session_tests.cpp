// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/play_session.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scores/ini/ini_file.h"
#include "scores/table/score_file.h"
#include "tests/support/board_text.h"
#include "tests/support/game_printers.h"
#include "tests/support/temp_folder.h"

namespace {

using TEvents = std::vector<std::string>;

// What the session tells, one line an event, and the name it is given when it asks.
class TRecorder : public TSessionListener {
 public:
  TEvents Events;
  std::string Name = "player";

  // Hands over the events and leaves the list empty, so each expectation sees only what happened
  // since the last Take.
  TEvents Take() { return std::exchange(Events, {}); }

  void ScoreChanged(int score) override { Events.push_back("score " + std::to_string(score)); }
  void Dealt() override { Events.push_back("dealt"); }
  void Pressed() override { Events.push_back("pressed"); }
  void MarkMoved() override { Events.push_back("mark"); }
  void KeysMoved() override { Events.push_back("keys"); }
  void Removed(int stones, int points, int score) override {
    Events.push_back("removed " + std::to_string(stones) + " for " + std::to_string(points) +
                     ", score " + std::to_string(score));
  }
  void Settled() override { Events.push_back("settled"); }
  void Ended(GameEnd end, int bonus, int score) override {
    Events.push_back(std::string(end == GameEnd::Cleared ? "cleared" : "stuck") + ", bonus " +
                     std::to_string(bonus) + ", score " + std::to_string(score));
  }
  void Abandoned(int score) override { Events.push_back("abandoned " + std::to_string(score)); }
  // The question is recorded before the answer is given, so "ask" stands ahead of "saved" or "not
  // saved" in the list.
  std::string AskName(int score) override {
    Events.push_back("ask " + std::to_string(score));
    return Name;
  }
  void EntrySaved(const std::optional<std::string>&) override { Events.push_back("saved"); }
  void EntryNotSaved(const std::string&) override { Events.push_back("not saved"); }
  void TableShown() override { Events.push_back("table"); }
  void TableStillShown() override { Events.push_back("table still"); }
  void BoardChanged() override { Events.push_back("board"); }
  void Ticked() override { Events.push_back("tick"); }
};

// Colour 0 ('A') forms a group of five in the middle; no other stone has a neighbour of its own
// colour.
const TPicture kFive = {
    "BCDBCDBCDBCDBCD", "DBCDBCDBCDBCDBC", "CDBCDBCDBCDBCDB", "BCDBCDAAABCDBCD", "DBCDBCDAADBCDBC",
    "CDBCDBCDBCDBCDB", "BCDBCDBCDBCDBCD", "DBCDBCDBCDBCDBC", "CDBCDBCDBCDBCDB", "BCDBCDBCDBCDBCD",
};
// kFive once its group has gone and the stones above it have fallen.
const TPicture kFiveRemoved = {
    "BCDBCD...BCDBCD", "DBCDBCB..DBCDBC", "CDBCDBDCDCDBCDB", "BCDBCDCBCBCDBCD", "DBCDBCDDBDBCDBC",
    "CDBCDBCDBCDBCDB", "BCDBCDBCDBCDBCD", "DBCDBCDBCDBCDBC", "CDBCDBCDBCDBCDB", "BCDBCDBCDBCDBCD",
};
// A picture of one line stands for the bottom row, which is why the tests press at row 9.
const TPicture kOnlyAPair = {"AA"};
const TPicture kPairBesideAStone = {"BAA"};  // the keys start on the lone stone

// Members are built in the order declared and destroyed in reverse: the file path needs the
// folder, and the session needs the path and the recorder it reports to. Keep session last.
class PlaySessionTest : public ::testing::Test {
 protected:
  // No score file exists in the new folder yet, so the table that the tests start from is the one
  // the session has without a file.
  PlaySessionTest() { session.LoadScores(); }

  // Both paths of the location are the same file, so what the session saves is what SavedTable
  // reads.
  static TScoreLocation Beside(const std::filesystem::path& file) { return {file, file}; }
  void Tick(TBoardPosition at) { session.Tick(TileCentre(at)); }
  // Points at `at` and presses there: the next tick removes the group.
  void PressOn(TBoardPosition at) {
    // The tick has to come first: it marks the group, while Press only leaves a request for the
    // next tick. Take then drops the events of pointing, so that a test sees those of the removal
    // alone.
    Tick(at);
    session.Press();
    recorder.Take();
  }
  // Reads the file anew, so a comparison with session.ScoreList shows what reached the disk.
  TScoreList SavedTable() const { return ReadScoreTable(TIniFile(file)); }

  TTempFolder folder;
  const std::filesystem::path file = folder / "Bolvane.ini";
  TRecorder recorder;
  TPlaySession session{Beside(file), TRandom(12345), recorder};
};

TEST_F(PlaySessionTest, ThePointerMarksTheGroupUnderItOnlyWhenItMovesAndOnTheBoard) {
  session.Board = BoardFrom(kFive);
  Tick({0, 0});
  EXPECT_EQ(recorder.Take(), (TEvents{"tick"})) << "(0, 0) is where the last tick was";
  EXPECT_EQ(session.Board.CountMarked(), 0);

  // The tiles start one pixel in, so pixel 7 * TileSize is still the last one of column 6, as (7 *
  // TileSize - 1) / TileSize = 6. Row 2 follows from 3 * TileSize in the same way.
  session.Tick(TPixel{7 * TileSize, 3 * TileSize});  // one pixel off the tiles: (6, 2)
  EXPECT_EQ(session.Board.CountMarked(), 1);
  Tick({7, 3});
  EXPECT_EQ(recorder.Take(), (TEvents{"mark", "tick", "mark", "tick"}));
  EXPECT_EQ(session.Board.CountMarked(), 5);

  // No pointer, a point right of the tiles and one above them: none of these ticks may tell
  // anything, not even "tick", so the events taken below begin with the move to (8, 3).
  for (const std::optional<TPixel> off :
       {std::optional<TPixel>(), std::optional(TPixel{601, 10}), std::optional(TPixel{10, -1})})
    session.Tick(off);
  // Another stone of the marked group still counts as a move and tells "mark", though the same
  // five stones stay marked. The second tick there tells only "tick".
  Tick({8, 3});  // the same group
  Tick({8, 3});
  EXPECT_EQ(recorder.Take(), (TEvents{"mark", "tick", "tick"}));
  EXPECT_EQ(session.Board.CountMarked(), 5);
  EXPECT_EQ(session.Flags.LastCol, 8);
}

TEST_F(PlaySessionTest, APressRemovesTheMarkedGroupForTheSquareOfItsSizeAtTheNextTick) {
  const struct {
    TBoardPosition at;
    // The last row starts at INT32_MAX - 5, where adding 25 would overflow: the score stops at
    // 2147483647, while the removal is still told as 25 points.
    std::int32_t before;
    TEvents events;
    // A reference, so it must name a picture that outlives the table, as the constants above do.
    const TPicture& after;
  } cases[] = {
      {{7, 3},
       0,
       {"score 25", "removed 5 for 25, score 25", "settled", "board", "tick"},
       kFiveRemoved},
      {{0, 0}, 0, {"settled", "board", "tick"}, kFive},  // a group of one: nothing goes
      {{7, 3},
       INT32_MAX - 5,
       {"score 2147483647", "removed 5 for 25, score 2147483647", "settled", "board", "tick"},
       kFiveRemoved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events.front());
    session.Board = BoardFrom(kFive);
    session.RunningScore = c.before;
    // Moves the pointer away first, so that pointing at c.at is a move and marks the group on the
    // new board, wherever the row before left the pointer.
    Tick({14, 9});
    PressOn(c.at);
    EXPECT_TRUE(session.Flags.MouseClicked);
    Tick(c.at);
    EXPECT_EQ(recorder.Take(), c.events);
    EXPECT_EQ(ColorsOf(session.Board), c.after);
    // The press is used up even where it removed nothing, as in the row with a group of one.
    EXPECT_FALSE(session.Flags.MouseClicked);
    // The game goes on because moves are left: kFiveRemoved still has a pair of D at (6, 4) and
    // (7, 4).
    EXPECT_FALSE(session.Flags.ShowingScores);
  }
}

TEST_F(PlaySessionTest, APressWaitsWhileThePointerIsOffTheBoard) {
  session.Board = BoardFrom(kFive);
  PressOn({7, 3});
  session.Tick(std::nullopt);
  EXPECT_EQ(recorder.Take(), TEvents{});
  EXPECT_TRUE(session.Flags.MouseClicked);
  Tick({7, 3});
  // The press kept through the tick without a pointer now takes the group of five: 5 * 5 = 25.
  EXPECT_EQ(session.RunningScore, 25);
}

TEST_F(PlaySessionTest, ClearingTheBoardAddsTheBonusAsksTheNameSavesItAndShowsTheTable) {
  session.Board = BoardFrom(kOnlyAPair);
  recorder.Name = "Winner";
  PressOn({0, 9});
  Tick({0, 9});
  // The score changes twice: 2 * 2 = 4 for the pair, then 1000 more for the cleared board. The
  // name is asked only after the bonus, so the entry holds 1004.
  EXPECT_EQ(recorder.Take(), (TEvents{"score 4", "removed 2 for 4, score 4", "settled",
                                      "score 1004", "cleared, bonus 1000, score 1004", "ask 1004",
                                      "saved", "table", "board", "tick"}));
  EXPECT_TRUE(session.Flags.ShowingScores);
  EXPECT_EQ(SavedTable(), session.ScoreList) << "on disk right after the entry";
  EXPECT_EQ(session.ScoreList.Cells[9], (TScoreCell{"Winner", 1004}));

  session.Press();
  Tick({0, 9});
  EXPECT_EQ(recorder.Take(), (TEvents{"table still"})) << "play is frozen, the press waits";
  EXPECT_TRUE(session.Flags.MouseClicked);
}

TEST_F(PlaySessionTest, OnlyAScoreAboveTheTenthEntryAsksForAName) {
  const std::int32_t tenth = session.ScoreList.Cells[9].Score;
  // The tied score has to come first: it must leave no file, and the round after it writes one.
  for (const std::int32_t score : {tenth, tenth + 1}) {
    SCOPED_TRACE(score);
    // The round before ends with the table showing, which freezes play. The board and the score
    // are set after this call, because NewGame deals a board and sets the score to 0.
    session.NewGame();
    session.Board = BoardFrom({"AB"});  // stuck at the first press
    session.RunningScore = score;
    const TScoreList before = session.ScoreList;
    PressOn({0, 9});
    Tick({0, 9});
    const std::string end = "stuck, bonus 0, score " + std::to_string(score);
    // The press falls on a group of one and the bonus is 0, so no "score" event comes before the
    // end is told.
    EXPECT_EQ(recorder.Take(), score > tenth
                                   ? (TEvents{"settled", end, "ask " + std::to_string(score),
                                              "saved", "table", "board", "tick"})
                                   : (TEvents{"settled", end, "table", "board", "tick"}));
    EXPECT_EQ(std::filesystem::exists(file), score > tenth) << "saved only with an entry";
    EXPECT_EQ(session.ScoreList == before, score == tenth) << "an entry only when asked";
  }
}

TEST_F(PlaySessionTest, AnEntryThatCannotBeSavedIsToldAndKeptWhilePlayGoesOn) {
  // A plain file stands where the score file's folder would have to be, so Bolvane.ini cannot be
  // created below it.
  std::ofstream(folder / "a file");
  TPlaySession blocked(Beside(folder / "a file" / "Bolvane.ini"), TRandom(1), recorder);
  blocked.Board = BoardFrom(kOnlyAPair);
  blocked.Tick(TileCentre({1, 9}));
  blocked.Press();
  recorder.Take();
  blocked.Tick(TileCentre({1, 9}));
  const TEvents events = recorder.Take();
  // Stops the test here if events are missing, since the iterators below reach up to the seventh.
  // The five before "ask" are score, removed, settled, score and cleared.
  ASSERT_GE(events.size(), 7u);
  EXPECT_EQ(TEvents(events.begin() + 5, events.begin() + 7), (TEvents{"ask 1004", "not saved"}));
  // This session never called LoadScores, so 1004 takes the first place here and not the tenth, as
  // it does in the fixture's session.
  EXPECT_EQ(blocked.ScoreList.Cells[0], (TScoreCell{"player", 1004}));
  EXPECT_TRUE(blocked.Flags.ShowingScores);
}

TEST_F(PlaySessionTest, AKeyPressRemovesTheGroupMovedToUnlessItCameBeforeTheNewDeal) {
  const struct {
    const char* what;
    bool newDeal;
    bool pressBeforeDeal;
    std::int32_t score;
  } cases[] = {
      {"press at once", false, false, 4},
      {"press, then a new deal", true, true, 0},
      {"a new deal, then the press", true, false, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TPlaySession keys(Beside(file), TRandom(7), recorder);
    keys.Board = BoardFrom(kPairBesideAStone);
    keys.MoveKeys(TDirection::Right);
    ASSERT_EQ(keys.Keyboard().Position(), (TBoardPosition{1, 9}));
    if (c.pressBeforeDeal) keys.Press();
    if (c.newDeal) {
      // The deal drops a press still waiting, hence 0 points in the second row. The keys keep
      // their place: in the third row they are still on the pair without another move and score 2
      // * 2 = 4.
      keys.NewGame();
      keys.Board = BoardFrom(kPairBesideAStone);
    }
    if (!c.pressBeforeDeal) keys.Press();
    keys.Tick(std::nullopt);  // the keys stand for the pointer
    EXPECT_EQ(keys.RunningScore, c.score);
    EXPECT_FALSE(keys.Flags.MouseClicked);
  }
}

TEST_F(PlaySessionTest, TheTableAskedForEndsTheGameOnceAndANewGameUnfreezesIt) {
  session.RunningScore = 37;
  session.ShowScores();
  session.ShowScores();
  // Only the first call ends the game, so "abandoned" comes once, while the table is told again at
  // each call. No name is asked for the 37 points.
  EXPECT_EQ(recorder.Take(), (TEvents{"abandoned 37", "table", "board", "table", "board"}));
  session.NewGame();
  EXPECT_EQ(recorder.Take(), (TEvents{"score 0", "dealt", "board"}));
  EXPECT_FALSE(session.Flags.ShowingScores);
  EXPECT_EQ(session.RunningScore, 0);
}

TEST_F(PlaySessionTest, TheKeysTellAMoveOnlyWhenTheyReachAnotherStone) {
  session.Board = BoardFrom(kPairBesideAStone);
  session.MoveKeys(TDirection::Left);
  session.MoveKeys(TDirection::Right);
  session.MoveKeys(TDirection::Right);
  // The lone stone at (0, 9) has nothing to its left, and the first Right reaches the pair at (1,
  // 9). The second Right, with only the other stone of the pair ahead, brings no further event.
  EXPECT_EQ(recorder.Take(), (TEvents{"keys"}));
  EXPECT_TRUE(session.Keyboard().InUse());
  session.GiveKeysBackToMouse();
  EXPECT_FALSE(session.Keyboard().InUse());
}

}  // namespace
