// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// The one-line text prompt for a high-score name.
class TNamePrompt : public QDialog {
  Q_OBJECT

 public:
  static constexpr int MaxNameLength = 255;

  explicit TNamePrompt(QWidget* parent);

  QString Name() const;

  // The typed name if OK closed the prompt or the prompt was ended from outside (the program
  // closes on a signal); the empty name after Cancel, Escape or the close box. Screen readers
  // hear `news` (what ended the game, with its score) with the edit box.
  static QString Ask(QWidget* parent, const QString& news);

  void done(int result) override;

 private:
  QLineEdit* edit_;
  bool answered_ = false;  // the player closed the prompt
};
