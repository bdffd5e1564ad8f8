// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <string>

// Keeps Qt's start of the display connection quiet until it is known to have worked. When no
// display can be opened, Qt would print a page of advice about reinstalling and abort with a
// core dump; instead the program ends with status 1 after one line that names the platform and
// display asked for (AskedDisplay). What Qt printed on a start that worked is passed on by
// Finish. One object at a time.
class TPlatformStart {
 public:
  // The program's arguments, before Qt takes its own out of them.
  TPlatformStart(int argc, char** argv);
  ~TPlatformStart();
  TPlatformStart(const TPlatformStart&) = delete;
  TPlatformStart& operator=(const TPlatformStart&) = delete;

  // The display is open: the terminal gets back what was held.
  void Finish();

 private:
  static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
  void RestoreStandardError();

  // Descriptor 2 points at a hidden file meanwhile, since the display libraries below Qt also
  // write there directly.
  int terminal_ = -1;
  int held_ = -1;
  const std::string asked_;
  QtMessageHandler previous_ = nullptr;
};
