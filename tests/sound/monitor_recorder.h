// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <optional>

// Records the monitor of the test's null sink (BOLVANE_TEST_SINK) with parec, in small pieces,
// and tells when the first piece holding sound arrived. Every wait runs the event loop, so the
// sound being played keeps being fed meanwhile.
class TMonitorRecorder {
 public:
  // Returns once samples arrive.
  TMonitorRecorder();
  ~TMonitorRecorder();
  TMonitorRecorder(const TMonitorRecorder&) = delete;
  TMonitorRecorder& operator=(const TMonitorRecorder&) = delete;

  bool Running() const { return running_; }

  // From now on: what came before is dropped and the clock starts.
  void Listen();
  // Milliseconds from Listen to the arrival of the first sound, waiting at most `ms` for it.
  std::optional<qint64> WaitForSound(int ms);

 private:
  void Take();

  QProcess parec_;
  QByteArray pending_;  // an odd byte left over from the last piece
  QElapsedTimer clock_;
  std::optional<qint64> heard_;
  bool flowing_ = false;
  bool listening_ = false;
  bool running_ = false;
};
