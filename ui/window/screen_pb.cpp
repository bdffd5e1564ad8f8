// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/screen_pb.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "ui/window/flag_scope.h"

TScreenPB::TPointerSource TScreenPB::PlatformPointerSource() {
  return QGuiApplication::platformName().startsWith("wayland") ? TPointerSource::Events
                                                               : TPointerSource::Global;
}

TScreenPB::TScreenPB(const QImage& backBuffer, QWidget* parent, TPointerSource pointerSource)
    : QWidget(parent), backBuffer_(backBuffer), pointerSource_(pointerSource) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  if (parent) parent->window()->installEventFilter(this);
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
  if (event->globalPosition().toPoint() != mouseAtKey_) emit MouseMoved();
}

void TScreenPB::enterEvent(QEnterEvent* event) { trackedPointer_ = event->position().toPoint(); }

void TScreenPB::leaveEvent(QEvent*) {
  pointerBeforeLeave_ = trackedPointer_;
  trackedPointer_.reset();
  leftJustNow_ = true;
  QTimer::singleShot(0, this, [this] { leftJustNow_ = false; });
}

namespace {

std::optional<TDirection> ArrowDirection(int key) {
  switch (key) {
    case Qt::Key_Left:
      return TDirection::Left;
    case Qt::Key_Right:
      return TDirection::Right;
    case Qt::Key_Up:
      return TDirection::Up;
    case Qt::Key_Down:
      return TDirection::Down;
    default:
      return std::nullopt;
  }
}

bool IsPressKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The keypad's arrows and Enter play as the others do.
void TScreenPB::keyPressEvent(QKeyEvent* event) {
  const bool repeat = repeats_.IsRepeat(*event);
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const auto direction = ArrowDirection(event->key());
  if (!plain || (!direction && !IsPressKey(event->key()))) {
    QWidget::keyPressEvent(event);
    return;
  }
  mouseAtKey_ = QCursor::pos();
  if (direction)
    emit ArrowKey(*direction);
  else if (!repeat)  // a held key removes one group, not one at every repeat
    emit PressKey();
}

void TScreenPB::keyReleaseEvent(QKeyEvent* event) {
  repeats_.IsRepeat(*event);  // which a press at the same moment follows as a repeat
  QWidget::keyReleaseEvent(event);
}

// A modal dialog that opens sends the window a leave, and then blocks it, though the pointer
// has not moved; when the dialog goes, nothing tells the window where the pointer is. So a leave
// that comes with the block keeps the pointer where it was.
bool TScreenPB::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::WindowBlocked && leftJustNow_) trackedPointer_ = pointerBeforeLeave_;
  return false;
}
