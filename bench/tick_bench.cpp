// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "bench/boards.h"
#include "bench/offscreen_main.h"
#include "drawing/tile_sheet.h"
#include "tests/support/temp_folder.h"
#include "ui/program/application.h"
#include "ui/window/main_form.h"
#include "ui/window/screen_pb.h"

namespace fs = std::filesystem;

namespace {

// Counts the paints of the board area, so a tick is known to have reached the screen.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  // Returning false passes the event on, so the board area still paints itself; the filter only
  // counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

// The real window in a folder of its own, shown, with its timer stopped so that only the
// benchmark ticks.
class TShownWindow {
 public:
  TShownWindow() {
    // The form gets the temporary folder as its program folder, so the tile sheet and the click
    // sound must be there before it is built.
    for (const char* file : {TileSheetFileName, ClickSoundFileName}) {
      fs::copy_file(fs::path(BOLVANE_BIN_DIR) / file, folder_.Path() / file);
    }
    form_ = std::make_unique<TMainForm>(TGameFolders::Portable(folder_.AppDir()), TRandom(12345));
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
      throw std::runtime_error("the window was never shown");
    // Lets the events of opening the window run out before the timer stops and the counter is
    // installed, so that they do not count as paints of a tick.
    QCoreApplication::processEvents();
    form_->Timer->stop();
    form_->ScreenPB->installEventFilter(&paints_);
  }

  // Rests the pointer on the 20-stone group, marked and animating.
  void RestOnGroup() {
    // The benchmarks share one window, so flags left by an earlier one, such as ShowingScores, are
    // reset first.
    form_->Session().Flags = TGameFlags{};
    form_->Session().Board = TwentyStoneGroupBoard();
    form_->ScreenPB->repaint();
    const TPixel centre = TileCentre({GroupCol, GroupRow});
    QCursor::setPos(form_->ScreenPB->mapToGlobal(QPoint(centre.X, centre.Y)));
    // This untimed tick lets the game notice the pointer and mark the group before measuring
    // starts.
    Tick();
  }

  void ShowTable() {
    form_->Session().Flags.ShowingScores = true;
    Tick();
  }

  // One tick with its present on the screen.
  void Tick() {
    // Called directly because the timer is stopped; the event loop then delivers the paint that
    // the tick asked for.
    form_->TickGame();
    QCoreApplication::processEvents();
  }

  int Marked() const { return form_->Session().Board.CountMarked(); }
  int Paints() const { return paints_.Paints; }

 private:
  // Declared before the form and so destroyed after it: the window is gone before its folder
  // object.
  TTempFolder folder_;
  std::unique_ptr<TMainForm> form_;
  TPaintCounter paints_;
};

void RunTicks(benchmark::State& state, TShownWindow& window) {
  // Paints made while preparing are left out. The counter divides the rest by the iterations, so
  // 500 paints in 500 ticks show as 1.
  const int paintsBefore = window.Paints();
  for (auto _ : state) window.Tick();
  state.counters["paints_per_tick"] =
      benchmark::Counter(window.Paints() - paintsBefore, benchmark::Counter::kAvgIterations);
}

void TickOnGroup(benchmark::State& state, TShownWindow& window) {
  window.RestOnGroup();
  if (window.Marked() != GroupSize)
    state.SkipWithError("the group under the pointer is not marked");
  RunTicks(state, window);
}

void TickWithTable(benchmark::State& state, TShownWindow& window) {
  window.RestOnGroup();
  window.ShowTable();
  RunTicks(state, window);
}

using TTickBenchmark = void (*)(benchmark::State&, TShownWindow&);

void Register(const char* name, TTickBenchmark bench, TShownWindow& window) {
  // The lambda keeps only a reference to the window, which must therefore outlive the benchmark
  // run.
  benchmark::RegisterBenchmark(name, [bench, &window](benchmark::State& state) {
    bench(state, window);
  })->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOffscreen<TApplication>(argc, argv, [] {
    // A widget needs the application object, so the window is made in here, once that exists, and
    // lives until the benchmarks have run.
    TShownWindow window;
    Register("TickOnGroup", TickOnGroup, window);
    Register("TickWithTable", TickWithTable, window);
    benchmark::RunSpecifiedBenchmarks();
  });
}
