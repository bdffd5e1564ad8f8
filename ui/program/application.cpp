// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/application.h"

#include <QMessageBox>
#include <cstdio>

#include "ui/program/qt_edge.h"
#include "ui/texts/message_texts.h"

TApplication::TApplication(int& argc, char** argv)
    : TPlatformStart(argc, argv), QApplication(argc, argv) {
  TPlatformStart::Finish();
  setApplicationName("bolvane");
  // The installed desktop entry's name, by which the desktop finds the game's icon and name.
  setDesktopFileName("org.bolvane.bolvane");
  installEventFilter(&heldKeys_);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = true;
  CatchAtQtEdge([&] { handled = QApplication::notify(receiver, event); }, ShowError);
  return handled;
}

void TApplication::ShowError(const QString& message) {
  // Also on the terminal, where a player who started the game from one will look.
  ReportError(message);
  QMessageBox::critical(activeWindow(), TMessageTexts::ErrorTitle(), message);
}

void TApplication::ReportError(const QString& message) {
  std::fprintf(stderr, "bolvane: %s\n", qUtf8Printable(message));
}
