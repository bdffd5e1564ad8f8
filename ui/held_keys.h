#pragma once

#include <QObject>
#include <QPointer>
#include <map>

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

  std::map<quint32, QPointer<QWidget>> pressedIn_;  // each key down, by the window of its press
};
