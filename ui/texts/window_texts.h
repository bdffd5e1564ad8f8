// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The main window's texts: its title, the panel's buttons, the names screen readers give the
// board area and the score display, and those of the title bar's buttons where it draws its own.
class TWindowTexts {
  Q_DECLARE_TR_FUNCTIONS(TWindowTexts)

 public:
  struct TButton {
    QString Caption;
    QString Tooltip;         // which also describes the button to screen readers
    QString AccessibleName;  // empty where the caption names the button
  };

  static QString Title();
  static TButton StartButton();
  static TButton ScoreButton();
  static TButton ExitButton();
  static TButton OptionButton();
  static TButton AboutButton();
  static QString BoardName();
  static QString ScoreDescription();
  static QString ScoreName(int score);
  static QString MinimiseButtonName();
  static QString CloseButtonName();
};
