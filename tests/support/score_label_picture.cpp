// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/score_label_picture.h"

#include <QApplication>
#include <QLabel>

#include "ui/window/main_form.h"

// Shows a temporary main window, sets its score label's text and renders that label alone. The
// image has `scale` times the label's size, and its device pixel ratio enlarges the drawing to
// match.
QImage ScoreLabelPicture(const QString& appDir, const QString& text, int scale) {
  TMainForm form(TGameFolders::Portable(appDir.toStdString()));
  form.show();
  QApplication::processEvents();
  form.ScoreLabel->setText(text);
  QImage picture(form.ScoreLabel->size() * scale, QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  form.ScoreLabel->render(&picture);
  return picture;
}
