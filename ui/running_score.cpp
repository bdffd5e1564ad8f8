// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/running_score.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "scores/ini/number_text.h"

int TRunningScore::Value() const {
  const std::string text = label_.text().toStdString();
  const auto value = TextToInt(text);
  if (!value) throw std::invalid_argument("'" + text + "' is not a valid integer value");
  return *value;
}

void TRunningScore::Add(int points) {
  const std::int64_t current = TextToInt(label_.text().toStdString()).value_or(0);
  // Held at the ends of the range the strict read accepts rather than wrapping.
  const std::int64_t sum = std::clamp<std::int64_t>(current + points, INT32_MIN, INT32_MAX);
  Show(QString::number(sum));
}

void TRunningScore::Reset() { Show("0"); }

void TRunningScore::Show(const QString& text) {
  label_.setText(text);
  // Qt 6.4 has no announcement event: the display's name follows the score, and a screen reader
  // hears the change of name.
  label_.setAccessibleName("점수 " + text);
}
