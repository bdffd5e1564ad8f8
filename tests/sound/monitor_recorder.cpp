// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitor_recorder.h"

#include <QDeadlineTimer>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Compared with the absolute sample value, so a sample of 64 or -64 still counts as silence and 65
// as sound.
constexpr int Quiet = 64;  // the null sink's silence is all zeros; this stays clear of rounding

bool HoldsSound(const QByteArray& samples) {
  // Steps by whole 16-bit samples; a lone last byte is ignored. The copy avoids reading an int16
  // through a pointer that may not be aligned for it.
  for (qsizetype i = 0; i + 1 < samples.size(); i += 2) {
    std::int16_t sample;
    std::memcpy(&sample, samples.constData() + i, sizeof sample);
    if (std::abs(sample) > Quiet) return true;
  }
  return false;
}

}  // namespace

TMonitorRecorder::TMonitorRecorder() {
  const QString sink = qEnvironmentVariable("BOLVANE_TEST_SINK");
  QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { Take(); });
  parec_.start("parec", {"--device=" + sink + ".monitor", "--raw", "--format=s16le", "--rate=44100",
                         "--channels=1", "--latency-msec=5"});
  if (sink.isEmpty() || !parec_.waitForStarted(10000)) return;
  const QDeadlineTimer deadline(10000);
  // Take sets flowing_ from inside qWait's event loop. The loop also ends when parec exits early
  // or 10 seconds have passed, and then running_ stays false.
  while (!flowing_ && !deadline.hasExpired() && parec_.state() == QProcess::Running)
    QTest::qWait(5);
  running_ = flowing_ && parec_.state() == QProcess::Running;
}

TMonitorRecorder::~TMonitorRecorder() {
  parec_.kill();
  parec_.waitForFinished(5000);
}

void TMonitorRecorder::Listen() {
  pending_ += parec_.readAllStandardOutput();
  // Keeps the last byte if the count is odd, as it is the first half of a sample still to come: of
  // 7 bytes, 1 stays. Dropping it would shift every later sample by a byte.
  pending_ = pending_.right(pending_.size() % 2);
  heard_.reset();
  listening_ = true;
  clock_.start();
}

std::optional<qint64> TMonitorRecorder::WaitForSound(int ms) {
  const QDeadlineTimer deadline(ms);
  while (!heard_ && !deadline.hasExpired()) QTest::qWait(1);
  // Empty after a timeout. The time counts from Listen, not from this call, and sound that came in
  // between the two returns at once.
  return heard_;
}

void TMonitorRecorder::Take() {
  flowing_ = true;
  pending_ += parec_.readAllStandardOutput();
  const qsizetype whole = pending_.size() - pending_.size() % 2;
  if (listening_ && !heard_ && HoldsSound(pending_.left(whole))) heard_ = clock_.elapsed();
  pending_ = pending_.mid(whole);
}
