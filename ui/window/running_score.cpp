// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/running_score.h"

#include <QLabel>

void ShowRunningScore(QLabel& label, int score) {
  const QString text = QString::number(score);
  label.setText(text);
  // Qt 6.4 has no announcement event: the display's name follows the score, and a screen reader
  // hears the change of name.
  label.setAccessibleName("점수 " + text);
}
