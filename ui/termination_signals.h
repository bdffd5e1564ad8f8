#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP, turned into Received by the event loop: the handler only writes a
// byte to a pipe that the loop watches. A second of these signals ends the program at once,
// in case the orderly close that the first one started hangs. One object at a time; without a
// pipe the signals keep their default action.
class TTerminationSignals : public QObject {
  Q_OBJECT

 public:
  static constexpr std::array<int, 3> Handled{SIGTERM, SIGINT, SIGHUP};

  TTerminationSignals();
  ~TTerminationSignals() override;

 signals:
  void Received();

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::array<struct sigaction, Handled.size()> previous_{};
};
