// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <utility>

#include "board_checks.h"
#include "game/board.h"
#include "game/deal.h"
#include "game/scoring.h"

namespace {

// Plays many random games through the board rules without a session and compares each step with
// the independent checks. Every game is dealt, then random groups are marked, removed and settled
// until CheckGameEnd reports an end. Colour counts, settling and marks are checked after each
// move, and the score against the sum of squares at the end. The seeds are fixed, so the same
// build repeats the same games.
constexpr int Games = 10000;

using TPosition = std::pair<int, int>;

// A random position whose group holds two stones or more; nullopt when there is none. Board
// order from a random start finds one as surely as a shuffle, at less cost.
std::optional<TPosition> PickMove(const TBoard& board, std::mt19937& random) {
  constexpr int Positions = BoardWidth * BoardHeight;
  const int start = std::uniform_int_distribution<int>(0, Positions - 1)(random);
  for (int i = 0; i < Positions; ++i) {
    const int position = (start + i) % Positions;
    // Positions run down the columns: with ten rows, 73 is column 7, row 3. The remainder above
    // wraps the search round, so every position is tried once.
    const int col = position / BoardHeight;
    const int row = position % BoardHeight;
    if (GroupSize(board, col, row) >= 2) return TPosition{col, row};
  }
  return std::nullopt;
}

struct TGameTally {
  int Cleared = 0;
  int Stuck = 0;
  int Moves = 0;
};

// One game through the rules alone, checking the board after every move. Returns how it ended.
GameEnd PlayGame(TBoard& board, std::mt19937& random, int game, TGameTally& tally) {
  const TColorSet palette = ColorsOn(board);
  EXPECT_LE(static_cast<int>(palette.count()), NumColors) << "game " << game;
  int score = 0;
  int sumOfSquares = 0;
  // Needs no limit: every move that passes the checks removes at least two stones, so the board
  // runs out of moves.
  for (int move = 0;; ++move) {
    const GameEnd end = board.CheckGameEnd();
    EXPECT_EQ(board.CountMarked(), 0) << "game " << game << " move " << move;
    EXPECT_EQ(end == GameEnd::MovesLeft, HasMoveLeft(board)) << "game " << game << " move " << move;
    if (end != GameEnd::MovesLeft) {
      // The left side follows the rules' own gains and ending, the right side the independent
      // counts. Groups of 5 and 2 that clear a board give 25 + 4 plus the bonus on both.
      const int finalScore = score + (end == GameEnd::Cleared ? ClearingBonus : 0);
      const int bonusEarned = CountStones(board) == 0 ? ClearingBonus : 0;
      EXPECT_EQ(finalScore, sumOfSquares + bonusEarned) << "game " << game;
      return end;
    }
    const std::optional<TPosition> click = PickMove(board, random);
    if (!click) {
      ADD_FAILURE() << "game " << game << " move " << move << ": moves left but no group of two";
      return end;
    }
    const auto [col, row] = *click;
    // Colour, size and counts are taken before the move, since removing and settling change what
    // stands at (col, row).
    const int color = board[col][row].Color;
    const int groupSize = GroupSize(board, col, row);
    const TColorCounts countsBefore = CountColors(board);

    board.ClearMarks();
    board.MarkGroup(col, row);
    // Counted before RemoveMarked, because the gain depends on how many stones are about to go.
    const int marked = board.CountMarked();
    board.RemoveMarked();
    score += RemovalGain(marked);
    board.Settle();
    ++tally.Moves;

    sumOfSquares += groupSize * groupSize;
    TColorCounts expected = countsBefore;
    expected.at(static_cast<std::size_t>(color)) -= groupSize;
    if (marked != groupSize || CountColors(board) != expected || !IsSettled(board, palette)) {
      ADD_FAILURE() << "game " << game << " move " << move << " at (" << col << ", " << row
                    << "): marked " << marked << " of a group of " << groupSize << "; "
                    << IsSettled(board, palette).message();
      return end;
    }
    if (board.CountMarked() != 0) {
      ADD_FAILURE() << "game " << game << " move " << move << ": marks survive Settle";
      return end;
    }
  }
}

}  // namespace

TEST(RulesSoak, RandomGamesKeepTheBoardSettledAndTheScoreTheSumOfSquares) {
  TRandom dealer(20240611);
  std::mt19937 clicks(97);
  TGameTally tally;
  TBoard board;
  for (int game = 0; game < Games && !HasFailure(); ++game) {
    // One board serves all the games, so the deal must not depend on what the last game left
    // there.
    DealBoard(board, dealer);
    const GameEnd end = PlayGame(board, clicks, game, tally);
    if (end == GameEnd::Cleared) ++tally.Cleared;
    if (end == GameEnd::Stuck) ++tally.Stuck;
  }
  // A game broken off with moves left is in neither count, so the sum also shows that every game
  // was played out.
  EXPECT_EQ(tally.Cleared + tally.Stuck, Games);
  // Both endings, and so the bonus, come up in a run this long.
  EXPECT_GT(tally.Cleared, 0);
  EXPECT_GT(tally.Stuck, 0);
  RecordProperty("moves", tally.Moves);
  RecordProperty("cleared", tally.Cleared);
}
