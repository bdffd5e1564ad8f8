#pragma once

#include <QApplication>

// The application object with a default error handler: an error that escapes an event handler
// is shown in a message box and the program carries on.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // On the terminal and in a message box.
  static void ShowError(const QString& message);
  // On the terminal only, for when no one may be there to close a box.
  static void ReportError(const QString& message);
};
