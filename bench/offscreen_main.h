// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "tests/support/offscreen_platform.h"

// Calls `run` inside a Qt application object, on Qt's offscreen platform unless QT_QPA_PLATFORM
// names another; by default `run` runs the registered benchmarks.
template <class TApp>
int RunBenchmarksOffscreen(
    int argc, char** argv,
    const std::function<void()>& run = [] { benchmark::RunSpecifiedBenchmarks(); }) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  UseOffscreenPlatformByDefault();
  TApp app(argc, argv);
  run();
  benchmark::Shutdown();
  return 0;
}
