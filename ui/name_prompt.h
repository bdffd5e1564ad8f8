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

  // The typed name if OK closed the prompt, otherwise the empty name.
  static QString Ask(QWidget* parent);

 private:
  QLineEdit* edit_;
};
