#include "ui/screen_pb.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TScreenPB::TPointerSource TScreenPB::PlatformPointerSource() {
  return QGuiApplication::platformName().startsWith("wayland") ? TPointerSource::Events
                                                               : TPointerSource::Global;
}

TScreenPB::TScreenPB(const QImage& backBuffer, QWidget* parent, TPointerSource pointerSource)
    : QWidget(parent), backBuffer_(backBuffer), pointerSource_(pointerSource) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  if (parent) parent->window()->installEventFilter(this);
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

void TScreenPB::leaveEvent(QEvent*) {
  pointerBeforeLeave_ = trackedPointer_;
  trackedPointer_.reset();
  leftJustNow_ = true;
  QTimer::singleShot(0, this, [this] { leftJustNow_ = false; });
}

// A modal dialog that opens sends the window a leave, and then blocks it, though the pointer
// has not moved; when the dialog goes, nothing tells the window where the pointer is. So a leave
// that comes with the block keeps the pointer where it was.
bool TScreenPB::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::WindowBlocked && leftJustNow_) trackedPointer_ = pointerBeforeLeave_;
  return false;
}
