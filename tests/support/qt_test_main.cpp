// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/support/bounded_waits.h"
#include "tests/support/offscreen_platform.h"
#include "ui/program/application.h"

// Runs the tests under a Qt application; the platform is chosen before TApplication exists, and
// the guard outlives every test.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  UseOffscreenPlatformByDefault();
  TApplication app(argc, argv);
  const TUnansweredDialogGuard guard;
  return RUN_ALL_TESTS();
}
