// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/key_repeats.h"

#include <QKeyEvent>

quint32 PhysicalKey(const QKeyEvent& event) {
  // A scan code of 0 means the platform gave none, so Qt's key code stands in.
  return event.nativeScanCode() != 0 ? event.nativeScanCode() : static_cast<quint32>(event.key());
}

bool TKeyRepeats::IsRepeat(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return true;
  const quint32 key = PhysicalKey(event);
  if (event.type() == QEvent::KeyRelease) {
    releases_[key] = event.timestamp();
    return false;
  }
  // A made-up event has no time: 0.
  const auto release = releases_.find(key);
  // After a release at 5000, a press at 5000 is a repeat and one at 5030 is fresh.
  return event.timestamp() != 0 && release != releases_.end() &&
         release->second == event.timestamp();
}
