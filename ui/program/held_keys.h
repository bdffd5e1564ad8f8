// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <map>

#include "ui/program/key_repeats.h"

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

  TKeyRepeats repeats_;
  std::map<quint32, QPointer<QWidget>> presses_;  // the window that took each key's last press
};
