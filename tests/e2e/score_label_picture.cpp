/*
 * Shows the main form, runs pending events, then sets the text and grabs the label.
 */
#include "tests/e2e/score_label_picture.h"

#include <QApplication>
#include <QLabel>

#include "ui/main_form.h"

QImage ScoreLabelPicture(const QString& appDir, const QString& text) {
  TMainForm form(appDir);
  form.show();
  QApplication::processEvents();
  form.ScoreLabel->setText(text);
  return form.ScoreLabel->grab().toImage();
}
