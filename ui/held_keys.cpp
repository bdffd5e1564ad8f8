// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/held_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// The physical key where the platform names it; its press and release share it whatever the
// modifiers did in between.
quint32 KeyOf(const QKeyEvent& event) {
  return event.nativeScanCode() != 0 ? event.nativeScanCode() : static_cast<quint32>(event.key());
}

}  // namespace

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
  const bool release = event.type() == QEvent::KeyRelease;
  const auto press = presses_.find(KeyOf(event));
  // Without the server's help an auto-repeat on X11 is a release and a press at the same time,
  // which Qt flags only when it finds them together. (A made-up event has no time: 0.)
  const bool repeat =
      event.isAutoRepeat() || (!release && event.timestamp() != 0 && press != presses_.end() &&
                               press->second.Released == event.timestamp());
  // A fresh press always acts: a release can be lost to a window that a dialog blocked.
  if (!release && !repeat) {
    presses_[KeyOf(event)] = {window, std::nullopt};
    return true;
  }
  if (press == presses_.end()) return false;  // pressed before the program saw it
  if (release && !event.isAutoRepeat()) press->second.Released = event.timestamp();
  return press->second.Window == window;
}
