// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/support/offscreen_platform.h"

// Fonts need a running QGuiApplication.
int main(int argc, char** argv) {
  UseOffscreenPlatformByDefault();
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
