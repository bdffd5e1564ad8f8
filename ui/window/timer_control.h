// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTimer;

// Keeps the game's timer to its rule: it runs only while the application is active and no modal
// dialog is up, so no tick ever runs inside another event's dialog.
class TTimerControl {
 public:
  explicit TTimerControl(QTimer& timer) : timer_(timer) {}

  // The window or the application gained activation; under a dialog, and once the window is
  // closing, the timer stays off.
  void Activate();
  void Deactivate();

  // The close went ahead: the window is going away, and the timer stays off from now on,
  // whatever activation still comes to it.
  void Close();

  // Off for as long as a modal dialog is up.
  class TPauseForDialog {
   public:
    // After a normal close: a dialog the player answers turns the timer on again, an error box
    // leaves it as it found it. After an error it stays off until the next activation.
    enum class TAfter { Start, Restore };

    explicit TPauseForDialog(TTimerControl& control, TAfter after = TAfter::Start);
    ~TPauseForDialog();
    TPauseForDialog(const TPauseForDialog&) = delete;
    TPauseForDialog& operator=(const TPauseForDialog&) = delete;

   private:
    TTimerControl& control_;
    const bool startAfter_;
    const int exceptionsBefore_;
  };

 private:
  QTimer& timer_;
  int dialogs_ = 0;
  bool closed_ = false;
};
