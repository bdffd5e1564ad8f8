// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/quit_question.h"

#include "ui/texts/dialog_texts.h"
#include "ui/window/fonts.h"

// Asks whether to quit and waits for the answer. Yes is the default, so Enter quits, while Escape
// or the close box counts as No.
QMessageBox::StandardButton AskToQuit(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, TDialogTexts::QuitTitle(), TDialogTexts::QuitQuestion(),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setFont(GulimFont(12));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
