// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// How long a window test waits for anything before it fails.
inline constexpr int WaitLimitMs = 10000;

// Runs the event loop until `condition` holds, for at most `ms`; the failure names `what` was
// waited for.
::testing::AssertionResult WaitedFor(const char* what, const std::function<bool()>& condition,
                                     int ms = WaitLimitMs);

// Fails the running test, naming the dialog, when a modal dialog stays up unanswered for
// `limitMs`, and closes it: the test goes on to its end instead of holding its run.
class TUnansweredDialogGuard : public QObject {
 public:
  explicit TUnansweredDialogGuard(int limitMs = WaitLimitMs);

 private:
  void Look();

  QTimer timer_;
  const int limitMs_;
  QPointer<QWidget> dialog_;
  int lookedAt_ = 0;
};
