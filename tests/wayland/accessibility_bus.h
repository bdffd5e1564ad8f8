// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// A D-Bus session of the test's own with a stand-in for a screen reader on its accessibility
// bus (tests/e2e/screen-reader.py), which lists every object of the first window of the game
// that shows up.
class TAccessibilityBus {
 public:
  // Throws std::runtime_error when the bus or the reader does not start.
  TAccessibilityBus();
  ~TAccessibilityBus();
  TAccessibilityBus(const TAccessibilityBus&) = delete;
  TAccessibilityBus& operator=(const TAccessibilityBus&) = delete;

  // For the game: the session and Qt's bridge to the accessibility bus switched on.
  QProcessEnvironment GameEnvironment() const;

  // The game's objects as the reader listed them, each as "ROLE | NAME | DESCRIPTION", once it
  // has listed `last` or after a few seconds.
  QStringList Objects(const QString& last);

 private:
  void StopBusService(const QString& name);

  QString address_;
  QProcess bus_;
  QProcess reader_;
  QString heard_;
};
