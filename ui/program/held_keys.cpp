// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/held_keys.h"

#include <QKeyEvent>
#include <QWidget>

bool THeldKeys::eventFilter(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
    return false;
  // Window objects pass the event on to their widgets, where it is judged.
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget || Acts(widget->window(), static_cast<const QKeyEvent&>(*event))) return false;
  event->accept();  // an accepted shortcut override runs no shortcut either
  return true;
}

bool THeldKeys::Acts(QWidget* window, const QKeyEvent& event) {
  const bool repeat = repeats_.IsRepeat(event);
  // A fresh press always acts: a release can be lost to a window that a dialog blocked.
  if (event.type() != QEvent::KeyRelease && !repeat) {
    presses_[PhysicalKey(event)] = window;
    return true;
  }
  const auto press = presses_.find(PhysicalKey(event));
  if (press == presses_.end()) return false;  // pressed before the program saw it
  return press->second == window;
}
