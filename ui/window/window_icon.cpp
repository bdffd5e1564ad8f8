// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

// Watches the whole application, since the window's children may cover it so that only they
// are painted; only until the first paint.
class TIconAfterPaint : public QObject {
 public:
  TIconAfterPaint(QWidget& window, QString iconFile)
      : QObject(&window), window_(window), iconFile_(std::move(iconFile)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == &window_) {
      qApp->removeEventFilter(this);
      // Once this frame has reached the screen.
      QTimer::singleShot(0, this, [this] {
        QApplication::setWindowIcon(QIcon(iconFile_));
        deleteLater();
      });
    }
    return false;
  }

 private:
  QWidget& window_;
  const QString iconFile_;
};

}  // namespace

void SetWindowIconAfterFirstPaint(QWidget& window, const QString& iconFile) {
  new TIconAfterPaint(window, iconFile);
}
