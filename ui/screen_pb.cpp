#include "ui/screen_pb.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "ui/flag_scope.h"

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
  if (systemPaint_) {
    owed_ += changed;
    return;
  }
  const TFlagScope presenting(presenting_);
  presented_ = changed;
  // Before the first paint this does nothing: that paint draws the whole board.
  repaint(changed);
}

void TScreenPB::FinishSystemPaint() {
  if (!owed_.isEmpty()) Present(std::exchange(owed_, QRegion()));
}

std::optional<QPoint> TScreenPB::PointerPosition() const {
  if (pointerSource_ == TPointerSource::Global) return mapFromGlobal(QCursor::pos());
  return trackedPointer_;
}

void TScreenPB::paintEvent(QPaintEvent* event) {
  // What this paint covers beyond the present under way, the system asked for.
  if (!presenting_ || !(event->region() - presented_).isEmpty()) {
    const TFlagScope systemPaint(systemPaint_);
    emit Paint();
  }
  QPainter painter(this);
  for (const QRect& rect : event->region()) painter.drawImage(rect.topLeft(), backBuffer_, rect);
  owed_ -= event->region();
  // In case no update of the window follows to finish it.
  if (!owed_.isEmpty()) update(owed_);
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
