#include "ui/screen_pb.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

bool HasGlobalPointer() { return !QGuiApplication::platformName().startsWith("wayland"); }

}  // namespace

TScreenPB::TScreenPB(const QImage& backBuffer, QWidget* parent)
    : QWidget(parent), backBuffer_(backBuffer) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TScreenPB::Present() {
  // Before the first paint there is nothing to present: that paint draws the whole board.
  if (!isVisible()) return;
  presentPending_ = true;
  if (!painting_) update();
}

std::optional<QPoint> TScreenPB::PointerPosition() const {
  if (HasGlobalPointer()) return mapFromGlobal(QCursor::pos());
  return trackedPointer_;
}

void TScreenPB::paintEvent(QPaintEvent*) {
  painting_ = true;
  if (!presentPending_) emit Paint();
  presentPending_ = false;
  painting_ = false;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), backBuffer_);
}

void TScreenPB::mousePressEvent(QMouseEvent* event) {
  trackedPointer_ = event->position().toPoint();
  emit MouseDown();
}

void TScreenPB::mouseMoveEvent(QMouseEvent* event) {
  trackedPointer_ = event->position().toPoint();
}

void TScreenPB::enterEvent(QEnterEvent* event) { trackedPointer_ = event->position().toPoint(); }

void TScreenPB::leaveEvent(QEvent*) { trackedPointer_.reset(); }
