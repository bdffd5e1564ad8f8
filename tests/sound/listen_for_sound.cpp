// SPDX-License-Identifier: GPL-3.0-or-later
// Ears for the real-program sound test: records the test sink's monitor all along and answers,
// line by line on stdin, "listen MS" with "listening" at once and then "heard N" (N ms after the
// "listening") or "silent" once MS have passed without a sound.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>

#include "monitor_recorder.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TMonitorRecorder recorder;
  if (!recorder.Running()) {
    std::cerr << "listen-for-sound: parec records nothing from the test sink\n";
    return 1;
  }
  std::cout << "ready" << std::endl;

  QSocketNotifier input(0, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    input.setEnabled(false);
    std::string command;
    int ms = 0;
    if (!(std::cin >> command >> ms) || command != "listen") {
      QCoreApplication::exit(0);
      return;
    }
    recorder.Listen();
    std::cout << "listening" << std::endl;
    if (const auto heard = recorder.WaitForSound(ms))
      std::cout << "heard " << *heard << std::endl;
    else
      std::cout << "silent" << std::endl;
    input.setEnabled(true);
  });
  return app.exec();
}
