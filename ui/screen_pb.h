#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

// The board area: shows the back buffer one to one and forwards the mouse.
class TScreenPB : public QWidget {
  Q_OBJECT

 public:
  // Where the pointer position comes from: the system's global position where there is one
  // (X11), else the widget's own move, enter and leave events (Wayland).
  enum class TPointerSource { Global, Events };
  static TPointerSource PlatformPointerSource();

  TScreenPB(const QImage& backBuffer, QWidget* parent,
            TPointerSource pointerSource = PlatformPointerSource());

  // Shows the changed part of the back buffer as it is, without redrawing the board; the rest
  // of the screen already shows the same pixels.
  void Present(const QRegion& changed);

  // The pointer relative to this widget at the moment of the call; nullopt when it is unknown.
  std::optional<QPoint> PointerPosition() const;

 signals:
  void Paint();      // the system asks for the whole board
  void MouseDown();  // any button, any position

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QImage& backBuffer_;
  const TPointerSource pointerSource_;
  bool presentPending_ = false;
  bool painting_ = false;
  // Where the pointer was last seen, for platforms without a global pointer position.
  std::optional<QPoint> trackedPointer_;
  std::optional<QPoint> pointerBeforeLeave_;
  bool leftJustNow_ = false;  // a leave came in this round of the event loop
};
