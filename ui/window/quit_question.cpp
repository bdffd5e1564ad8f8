// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/quit_question.h"

#include "ui/window/fonts.h"

QMessageBox::StandardButton AskToQuit(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, "끝내기", "정말 끝내시려우..?",
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setFont(GulimFont(12));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
