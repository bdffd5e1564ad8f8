// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

// When the display goes away under the program (the X server ends, an ssh -X link drops, the
// Wayland compositor quits), Qt says so in a warning and ends the process from inside its event
// loop: exit(1) on X11, _exit(1) on Wayland. Nothing of the program's own runs after that, so
// `lastWords` runs on that warning, after Qt's own line, on the GUI thread only. It must not
// call on the display. One object at a time.
class TDisplayLoss {
 public:
  explicit TDisplayLoss(std::function<void()> lastWords);
  ~TDisplayLoss();
  TDisplayLoss(const TDisplayLoss&) = delete;
  TDisplayLoss& operator=(const TDisplayLoss&) = delete;

 private:
  static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);

  std::function<void()> lastWords_;
  QtMessageHandler previous_ = nullptr;
  bool spoken_ = false;
};
