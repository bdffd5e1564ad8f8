#include "ui/running_score.h"

#include <stdexcept>

#include "scores/int_text.h"

int TRunningScore::Value() const {
  const std::string text = label_.text().toStdString();
  const auto value = TextToInt(text);
  if (!value) throw std::invalid_argument("'" + text + "' is not a valid integer value");
  return *value;
}

void TRunningScore::Add(int points) {
  const int current = TextToInt(label_.text().toStdString()).value_or(0);
  Show(QString::number(current + points));
}

void TRunningScore::Reset() { Show("0"); }

void TRunningScore::Show(const QString& text) {
  label_.setText(text);
  // Qt 6.4 has no announcement event: the display's name follows the score, and a screen reader
  // hears the change of name.
  label_.setAccessibleName("점수 " + text);
}
