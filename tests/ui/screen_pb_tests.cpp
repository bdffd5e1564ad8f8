#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>

#include "ui/screen_pb.h"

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

}  // namespace
