// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/running_score.h"

#include <QLabel>

#include "ui/texts/window_texts.h"

void ShowRunningScore(QLabel& label, int score) {
  label.setText(QString::number(score));
  // Qt 6.4 has no announcement event: the display's name follows the score, and a screen reader
  // hears the change of name.
  label.setAccessibleName(TWindowTexts::ScoreName(score));
}
