// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/screen_centre.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

// Centres a window by its outer frame, again if that frame changes. CentreOnScreen attaches an
// event filter, owned by the window, that compares frame sizes at each show or move and deletes
// itself once the visible window has a frame.
void MoveFrameToCentre(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

// Centres again whenever the frame around the window changes size, until the window has been
// shown with a frame.
class TCentring : public QObject {
 public:
  explicit TCentring(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    Centre();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const bool placed = event->type() == QEvent::Show || event->type() == QEvent::Move;
    if (placed && window_.frameGeometry().size() != centredFrame_) Centre();
    // Without a frame both sizes are equal, so a difference means that the frame has been counted.
    if (window_.isVisible() && centredFrame_ != window_.size()) deleteLater();
    return false;
  }

 private:
  void Centre() {
    // Noted before the move, so that the Move event it causes does not centre again.
    centredFrame_ = window_.frameGeometry().size();
    MoveFrameToCentre(window_);
  }

  QWidget& window_;
  QSize centredFrame_;
};

}  // namespace

void CentreOnScreen(QWidget& window) { new TCentring(window); }
