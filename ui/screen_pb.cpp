#include "ui/screen_pb.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

TScreenPB::TPointerSource TScreenPB::PlatformPointerSource() {
  return QGuiApplication::platformName().startsWith("wayland") ? TPointerSource::Events
                                                               : TPointerSource::Global;
}

TScreenPB::TScreenPB(const QImage& backBuffer, QWidget* parent, TPointerSource pointerSource)
    : QWidget(parent), backBuffer_(backBuffer), pointerSource_(pointerSource) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TScreenPB::Present(const QRegion& changed) {
  // Before the first paint there is nothing to present: that paint draws the whole board.
  if (!isVisible() || changed.isEmpty()) return;
  presentPending_ = true;
  if (!painting_) update(changed);
}

std::optional<QPoint> TScreenPB::PointerPosition() const {
  if (pointerSource_ == TPointerSource::Global) return mapFromGlobal(QCursor::pos());
  return trackedPointer_;
}

void TScreenPB::paintEvent(QPaintEvent* event) {
  painting_ = true;
  if (!presentPending_) emit Paint();
  presentPending_ = false;
  painting_ = false;
  QPainter painter(this);
  for (const QRect& rect : event->region()) painter.drawImage(rect.topLeft(), backBuffer_, rect);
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
