// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP, turned into Received by the event loop: the handler only writes a
// byte to a pipe that the loop watches. The first of these signals asks for the orderly close;
// those that follow within Patience ask for the same (a logout sends SIGTERM and SIGHUP at
// once, a terminal may send SIGHUP twice) and are ignored. One after that ends the program at
// once, in case the orderly close hangs. The handlers stay when the object goes, until the
// process ends: a signal then finds the program already closing, and a logout's second signal
// must not end it by the signal's default action while it saves. One object at a time; without
// a pipe the signals keep their default action.
class TTerminationSignals : public QObject {
  Q_OBJECT

 public:
  static constexpr std::array<int, 3> Caught{SIGTERM, SIGINT, SIGHUP};
  static constexpr int PatienceMs = 5000;

  TTerminationSignals();
  ~TTerminationSignals() override;

 signals:
  void Received();

 private:
  int readFd_;
  std::unique_ptr<QSocketNotifier> notifier_;
};
