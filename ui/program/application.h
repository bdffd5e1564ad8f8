// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include "ui/program/held_keys.h"
#include "ui/program/platform_start.h"

// The application object with a default error handler: an error that escapes an event handler
// is shown in a message box and the program carries on. Without a display it ends the program
// with one line on the terminal (the platform start comes first, so it is a base). A key held
// down while a window comes to the front does nothing there.
class TApplication : private TPlatformStart, public QApplication {
 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // On the terminal and in a message box.
  static void ShowError(const QString& message);
  // On the terminal only, for when no one may be there to close a box.
  static void ReportError(const QString& message);

 private:
  THeldKeys heldKeys_;
};
