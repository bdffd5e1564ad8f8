// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <functional>
#include <optional>
#include <utility>

#include "ui/window/screen_pb.h"

namespace {

// Without a global pointer position the board area follows the pointer through its own events.
TEST(ScreenPB, FollowsThePointerThroughItsOwnEventsWhereThereIsNoGlobalPosition) {
  QImage picture(601, 401, QImage::Format_RGB32);
  picture.fill(Qt::black);
  TScreenPB board(picture, nullptr, TScreenPB::TPointerSource::Events);
  board.resize(601, 401);
  board.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&board, &leave);
  EXPECT_EQ(board.PointerPosition(), std::nullopt);

  QEnterEvent enter(QPointF(5, 6), board.mapToGlobal(QPointF(5, 6)),
                    board.mapToGlobal(QPointF(5, 6)));
  QApplication::sendEvent(&board, &enter);
  EXPECT_EQ(board.PointerPosition(), QPoint(5, 6));

  QMouseEvent move(QEvent::MouseMove, QPointF(120, 80), board.mapToGlobal(QPointF(120, 80)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&board, &move);
  EXPECT_EQ(board.PointerPosition(), QPoint(120, 80));

  QApplication::sendEvent(&board, &leave);
  EXPECT_EQ(board.PointerPosition(), std::nullopt);
}

// A dialog that opens sends the window a leave and then blocks it: only a block that comes with
// the leave brings back where the pointer was.
TEST(ScreenPB, KeepsThePointerOnlyForABlockThatComesWithTheLeave) {
  const struct {
    const char* name;
    int msBetween;  // from the leave to the block, with the event loop running
    std::optional<QPoint> expected;
  } cases[] = {
      {"block with the leave", 0, QPoint(5, 6)},
      {"block long after the leave", 100, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QImage picture(601, 401, QImage::Format_RGB32);
    QWidget window;
    TScreenPB board(picture, &window, TScreenPB::TPointerSource::Events);
    QEnterEvent enter(QPointF(5, 6), QPointF(5, 6), QPointF(5, 6));
    QApplication::sendEvent(&board, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&board, &leave);
    if (c.msBetween > 0) QTest::qWait(c.msBetween);
    QEvent blocked(QEvent::WindowBlocked);
    QApplication::sendEvent(&window, &blocked);
    EXPECT_EQ(board.PointerPosition(), c.expected);
  }
}

// What the board area shows at this moment.
QImage Shown(TScreenPB& board) {
  return board.screen()->grabWindow(board.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The board area on its own, with a stand-in for the board's drawing: each paint the system asks
// for fills the picture with a new colour and presents it whole.
class ScreenPBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picture.fill(Qt::black);
    board.resize(601, 401);
    QObject::connect(&board, &TScreenPB::Paint, [this] {
      ++systemPaints;
      picture.fill(qRgb(systemPaints, 100, 0));
      board.Present(picture.rect());
    });
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    QApplication::processEvents();
    systemPaints = 0;
  }

  QImage picture{601, 401, QImage::Format_RGB32};
  TScreenPB board{picture, nullptr, TScreenPB::TPointerSource::Events};
  int systemPaints = 0;
};

TEST_F(ScreenPBTest, APresentIsOnTheScreenWhenItReturnsAndDrawsNothing) {
  const QImage before = Shown(board);
  picture.fill(Qt::white);
  board.Present(QRect(40, 40, 40, 40));
  EXPECT_EQ(systemPaints, 0);
  EXPECT_EQ(Shown(board).pixel(50, 50), qRgb(255, 255, 255));
  EXPECT_EQ(Shown(board).pixel(10, 10), before.pixel(10, 10)) << "only what changed is sent";
}

// A paint the system asks for on part of the area, even one that a present carries out, draws
// anew and ends with the whole new picture on the screen.
TEST_F(ScreenPBTest, APaintTheSystemAsksForDrawsAnewAndShowsTheWholePicture) {
  const std::pair<const char*, std::function<void()>> paints[] = {
      {"by itself", [&] { board.repaint(QRect(0, 0, 40, 40)); }},
      {"carried out by a present",
       [&] {
         board.update(QRect(0, 0, 40, 40));
         board.Present(QRect(200, 200, 40, 40));
       }},
  };
  for (const auto& [name, paint] : paints) {
    SCOPED_TRACE(name);
    const int before = systemPaints;
    paint();
    QApplication::processEvents();
    EXPECT_EQ(systemPaints, before + 1);
    EXPECT_EQ(Shown(board), picture);
  }
}

}  // namespace
