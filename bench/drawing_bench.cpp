// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <cstring>
#include <vector>

#include "bench/boards.h"
#include "bench/offscreen_main.h"
#include "drawing/board_picture.h"
#include "drawing/tile_sheet.h"
#include "game/deal.h"
#include "ui/program/program_folder.h"

namespace {

// Times the three drawing steps of the board picture and gives two of them a plain memory copy of
// the same size to be measured against. Each drawing benchmark builds its own picture, whose
// present does nothing, and prepares its board or table before the loop, so that only the drawing
// is timed. The seed, the stones and the names are fixed, which keeps runs comparable. Handing the
// back buffer's bits to the benchmark library keeps the compiler from dropping the writes.
constexpr std::size_t PictureBytes = std::size_t{TBoardPicture::Width} * TBoardPicture::Height * 4;
constexpr std::size_t GroupBytes = std::size_t{GroupSize} * TileSize * TileSize * 4;

// Presenting is the window's part; the tick benchmark has it.
TBoardPicture Picture() {
  return TBoardPicture(LoadTileSheet(QStringLiteral(BOLVANE_BIN_DIR "/") + TileSheetFileName),
                       [] {});
}

TBoard DealtBoard() {
  TBoard board;
  TRandom random(1);
  DealBoard(board, random);
  return board;
}

// Latin and Hangul names, as a table after some games.
TScoreList FullTable() {
  TScoreList scores;
  for (int i = 0; i < ScoreCount; ++i) {
    // Scores fall in steps of 450 (5000, 4550, 4100), and the odd rows get the Hangul name.
    scores.Cells[i] = {i % 2 ? "\uB3CC\uAC00\uB8E8" : "Orimdal", 5000 - 450 * i};
  }
  return scores;
}

// The floor of drawing: a plain copy of as many bytes as the drawing writes.
void CopyBytes(benchmark::State& state, std::size_t bytes) {
  std::vector<unsigned char> from(bytes, 1);
  std::vector<unsigned char> to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    // Without these two the compiler could drop a copy whose result is never read.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void DrawBoardFull(benchmark::State& state) {
  TBoardPicture picture = Picture();
  const TBoard board = DealtBoard();
  for (auto _ : state) {
    picture.DrawBoard(board);
    benchmark::DoNotOptimize(picture.BackBuffer().constBits());
  }
}
BENCHMARK(DrawBoardFull)->Unit(benchmark::kMicrosecond);

void CopyPictureBytes(benchmark::State& state) { CopyBytes(state, PictureBytes); }
BENCHMARK(CopyPictureBytes)->Unit(benchmark::kMicrosecond);

void AnimateTwentyStones(benchmark::State& state) {
  TBoardPicture picture = Picture();
  TBoard board = TwentyStoneGroupBoard();
  board.MarkGroup(GroupCol, GroupRow);
  // A skipped state runs no iterations, so a wrong group yields no time.
  if (board.CountMarked() != GroupSize) state.SkipWithError("wrong group");
  picture.DrawBoard(board);
  for (auto _ : state) {
    picture.AnimateSelection(board);
    benchmark::DoNotOptimize(picture.BackBuffer().constBits());
  }
}
BENCHMARK(AnimateTwentyStones)->Unit(benchmark::kMicrosecond);

void CopyGroupBytes(benchmark::State& state) { CopyBytes(state, GroupBytes); }
BENCHMARK(CopyGroupBytes)->Unit(benchmark::kMicrosecond);

void DrawScoresDefault(benchmark::State& state) {
  TBoardPicture picture = Picture();
  const TScoreList scores = FullTable();
  picture.DrawBoard(DealtBoard());
  for (auto _ : state) {
    // The table stays the same, so only the first pass lays out text; later ones stamp the ink
    // runs the picture has kept.
    picture.DrawScores(scores);
    benchmark::DoNotOptimize(picture.BackBuffer().constBits());
  }
}
BENCHMARK(DrawScoresDefault)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksOffscreen<QGuiApplication>(argc, argv); }
