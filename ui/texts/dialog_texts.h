// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the quit question, the name prompt and the About box.
class TDialogTexts {
  Q_DECLARE_TR_FUNCTIONS(TDialogTexts)

 public:
  static QString QuitTitle();
  static QString QuitQuestion();

  static QString NamePromptTitle();
  static QString NamePromptLabel();
  static QString Ok();
  static QString Cancel();

  static QString AboutTitle();
  static QString AboutProgram();
  static QString AboutVersion(const QString& version);
  static QString AboutGame();
  static QString AboutScoring();
  static QString AboutBonus(int bonus);
  static QString AboutAuthor();
  static QString AboutClose();
};
