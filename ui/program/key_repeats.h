// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <map>

class QKeyEvent;

// The physical key where the platform names it; its press and release share it whatever the
// modifiers did in between.
quint32 PhysicalKey(const QKeyEvent& event);

// Tells the auto-repeat of a key held down from a fresh press. Qt flags a repeat, except on X11
// without the server's help, where a repeat is a release and a press at the same moment, which
// Qt flags only when it finds them together.
class TKeyRepeats {
 public:
  // Shown every press and release of the keys it judges, in order: true for a press (or a
  // flagged release) that repeats a key held down.
  bool IsRepeat(const QKeyEvent& event);

 private:
  std::map<quint32, quint64> releases_;  // each key's last release that Qt did not flag
};
