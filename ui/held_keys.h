// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <optional>

class QKeyEvent;
class QWidget;

// A key acts only in the window that took its press. One held down when a dialog opens (or
// goes) does nothing in the window now in front, nor does its auto-repeat, until it is released
// and pressed again there. Watches every key event of the application it filters.
class THeldKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  bool Acts(QWidget* window, const QKeyEvent& event);

  struct TPress {
    QPointer<QWidget> Window;         // that took the press
    std::optional<quint64> Released;  // the time it was last released there
  };
  std::map<quint32, TPress> presses_;  // each key's last press
};
