// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "bench/boards.h"

namespace {

// Times the rules of the board without any drawing: the check for the game's end, marking a group
// and settling after a removal. The check and the settling are paired with floors that only read
// the cells, or copy the board and read it. Each rule's starting position is checked before its
// loop, and a wrong one skips the benchmark instead of timing other work.
constexpr int CellCount = BoardWidth * BoardHeight;

// The floor of every rule: one plain read of each cell.
int SumColors(const TBoard& board) {
  int sum = 0;
  for (int col = 0; col < BoardWidth; ++col) {
    for (const TCell& cell : board[col]) sum += cell.Color;
  }
  return sum;
}

int CountStones(const TBoard& board) {
  int count = 0;
  for (int col = 0; col < BoardWidth; ++col) {
    for (const TCell& cell : board[col]) count += cell.HasStone() ? 1 : 0;
  }
  return count;
}

void CheckGameEndOnSingleStones(benchmark::State& state) {
  TBoard board = SingleStonesBoard();
  if (board.CheckGameEnd() != GameEnd::Stuck) state.SkipWithError("the board has a move");
  for (auto _ : state) benchmark::DoNotOptimize(board.CheckGameEnd());
}
BENCHMARK(CheckGameEndOnSingleStones);

void ReadCells150Times(benchmark::State& state) {
  TBoard board = SingleStonesBoard();
  for (auto _ : state) {
    for (int pass = 0; pass < CellCount; ++pass) {
      // Makes the compiler treat the board as changed, so that it cannot compute the sum once and
      // reuse it for every pass.
      benchmark::DoNotOptimize(board);
      benchmark::DoNotOptimize(SumColors(board));
    }
  }
}
BENCHMARK(ReadCells150Times);

void ReadCellsOnce(benchmark::State& state) {
  TBoard board = SingleStonesBoard();
  for (auto _ : state) {
    benchmark::DoNotOptimize(board);
    benchmark::DoNotOptimize(SumColors(board));
  }
}
BENCHMARK(ReadCellsOnce);

// The tick's work when the pointer comes to a new position.
void ClearAndMarkOneColour(benchmark::State& state) {
  TBoard board = OneColourBoard();
  board.MarkGroup(BoardWidth / 2, BoardHeight / 2);
  if (board.CountMarked() != CellCount) state.SkipWithError("the group is not the whole board");
  for (auto _ : state) {
    // The marks of the pass before must go first, or MarkGroup would start on a board that is
    // already marked.
    board.ClearMarks();
    board.MarkGroup(BoardWidth / 2, BoardHeight / 2);
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(ClearAndMarkOneColour);

TBoard LargeGroupRemoved() {
  TBoard board = LargeGroupBoard();
  // The bottom-left stone belongs to the colour 0 group, which joins the five full columns through
  // the bottom half. The gaps stay open, as settling is left to the caller.
  board.MarkGroup(0, BoardHeight - 1);
  board.RemoveMarked();
  return board;
}

void SettleAfterLargeRemoval(benchmark::State& state) {
  const TBoard removed = LargeGroupRemoved();
  if (CountStones(removed) != CellCount - LargeGroupSize) state.SkipWithError("wrong group");
  for (auto _ : state) {
    // Settle changes the board, so each pass needs a fresh copy. The copy is timed too, which is
    // why the floor below makes the same one.
    TBoard board = removed;
    board.Settle();
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(SettleAfterLargeRemoval);

// Settle's floor: the same copy of the board, then one plain read of it.
void CopyAndReadCells(benchmark::State& state) {
  const TBoard removed = LargeGroupRemoved();
  for (auto _ : state) {
    TBoard board = removed;
    benchmark::DoNotOptimize(board);
    benchmark::DoNotOptimize(SumColors(board));
  }
}
BENCHMARK(CopyAndReadCells);

}  // namespace

BENCHMARK_MAIN();
