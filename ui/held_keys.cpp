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
  const quint32 key = KeyOf(event);
  const bool release = event.type() == QEvent::KeyRelease;
  // A fresh press always acts: a release can be lost to a window that a dialog blocked.
  if (!release && !event.isAutoRepeat()) {
    pressedIn_[key] = window;
    return true;
  }
  const auto pressed = pressedIn_.find(key);
  if (pressed == pressedIn_.end()) return false;  // pressed before the program saw it
  const bool here = pressed->second == window;
  if (release && !event.isAutoRepeat()) pressedIn_.erase(pressed);
  return here;
}
