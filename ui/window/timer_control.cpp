// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/timer_control.h"

#include <QTimer>
#include <exception>

// Starts the timer only when no dialog is counted and no close has happened; nested pauses each
// add one to the count, so an inner one that ends cannot restart it.
void TTimerControl::Activate() {
  if (dialogs_ == 0 && !closed_) timer_.start();
}

void TTimerControl::Deactivate() { timer_.stop(); }

void TTimerControl::Close() {
  closed_ = true;
  timer_.stop();
}

TTimerControl::TPauseForDialog::TPauseForDialog(TTimerControl& control, TAfter after)
    : control_(control),
      startAfter_(after == TAfter::Start || control.timer_.isActive()),
      exceptionsBefore_(std::uncaught_exceptions()) {
  ++control_.dialogs_;
  control_.timer_.stop();
}

TTimerControl::TPauseForDialog::~TPauseForDialog() {
  --control_.dialogs_;
  // A higher count means an exception is unwinding this scope.
  const bool closedNormally = std::uncaught_exceptions() == exceptionsBefore_;
  if (closedNormally && startAfter_) control_.Activate();
}
