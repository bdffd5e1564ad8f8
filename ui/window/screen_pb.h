// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <optional>

#include "game/board_navigation.h"
#include "ui/program/key_repeats.h"

// The board area: shows the back buffer one to one and forwards the mouse and the keys.
class TScreenPB : public QWidget {
  Q_OBJECT

 public:
  // Where the pointer position comes from: the system's global position where there is one
  // (X11), else the widget's own move, enter and leave events (Wayland).
  enum class TPointerSource { Global, Events };
  static TPointerSource PlatformPointerSource();

  TScreenPB(const QImage& backBuffer, QWidget* parent,
            TPointerSource pointerSource = PlatformPointerSource());

  // Puts the changed part of the back buffer on the screen as it is, before returning; the rest
  // of the screen already shows the same pixels. Called while the system's paint runs, it
  // presents once that paint is done (FinishSystemPaint).
  void Present(const QRegion& changed);

  // For the window, after each of its updates: puts on the screen what a present made during
  // the system's paint changed outside what that paint covered.
  void FinishSystemPaint();

  // The pointer relative to this widget at the moment of the call; nullopt when it is unknown.
  std::optional<QPoint> PointerPosition() const;

 signals:
  void Paint();      // the system asks for the board, or part of it: it is drawn anew whole
  void MouseDown();  // any button, any position

  // The mouse moved over the board, not merely a window above it went.
  void MouseMoved();
  void ArrowKey(TDirection direction);
  void PressKey();  // Space or Return, once for each time it goes down

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // The board shows no focus, so taking or losing it asks for no paint.
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QImage& backBuffer_;
  const TPointerSource pointerSource_;
  bool presenting_ = false;  // the paint under way is a present of `presented_`
  QRegion presented_;
  bool systemPaint_ = false;  // the system's paint is under way
  QRegion owed_;              // presented during the system's paint, outside what it covered
  // Where the pointer was last seen, for platforms without a global pointer position.
  std::optional<QPoint> trackedPointer_;
  // Where the mouse rested when a key was last pressed; a move event there is no real move.
  std::optional<QPoint> mouseAtKey_;
  std::optional<QPoint> pointerBeforeLeave_;
  bool leftJustNow_ = false;  // a leave came in this round of the event loop
  TKeyRepeats repeats_;
};
