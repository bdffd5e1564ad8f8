// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "tests/support/bounded_waits.h"
#include "ui/window/window_icon.h"

// A window covered by an opaque child, as the game's is by its board and panel, so that only
// the child is painted.
TEST(WindowIcon, ComesOnlyAfterTheWindowsFirstPaint) {
  QApplication::setWindowIcon(QIcon());
  QWidget window;
  window.resize(200, 100);
  auto* cover = new QLabel("cover", &window);
  cover->setAutoFillBackground(true);
  cover->setGeometry(0, 0, 200, 100);

  SetWindowIconAfterFirstPaint(window, ":/icons/bolvane-256.png");
  QApplication::processEvents();
  EXPECT_TRUE(QApplication::windowIcon().isNull()) << "set before the window was shown";

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(WaitedFor("the window icon", [] { return !QApplication::windowIcon().isNull(); }));
  EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(256, 256)});
}
