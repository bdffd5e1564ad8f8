#include "ui/application.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  TPlatformStart::Finish();
  setApplicationName("bolvane");
  // The installed desktop entry's name, by which the desktop finds the game's icon and name.
  setDesktopFileName("org.bolvane.Bolvane");
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowError(QString::fromStdString(error.what()));
  } catch (...) {
    ShowError("An unknown error occurred.");
  }
  return true;
}

void TApplication::ShowError(const QString& message) {
  // Also on the terminal, where a player who started the game from one will look.
  ReportError(message);
  QMessageBox::critical(activeWindow(), "Bolvane", message);
}

void TApplication::ReportError(const QString& message) {
  std::fprintf(stderr, "bolvane: %s\n", qUtf8Printable(message));
}
