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
  label_.setText(QString::number(current + points));
}

void TRunningScore::Reset() { label_.setText("0"); }
