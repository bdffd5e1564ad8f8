#include "ui/application.h"

#include <QMessageBox>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("bolvane");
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
  QMessageBox::critical(activeWindow(), "Bolvane", message);
}
