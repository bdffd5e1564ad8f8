// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// The running score lives as the decimal text of the score display.
class TRunningScore {
 public:
  explicit TRunningScore(QLabel& label) : label_(label) {}

  // Strict: a caption that is not a number is an error.
  int Value() const;
  // Lenient: a caption that is not a number counts as 0. The sum stops at the limits of a
  // 32-bit score.
  void Add(int points);
  void Reset();

 private:
  void Show(const QString& text);

  QLabel& label_;
};
