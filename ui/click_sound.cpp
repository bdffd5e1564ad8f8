/*
 * Reads a wave file once at construction and writes the same padded samples to one open audio
 * stream at each play. Construction settles what Play does from then on: beep if there was no
 * file, nothing if there was one but no stream came of it, or else write the click.
 */
#include "ui/click_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>

#include "ui/application.h"
#include "ui/wave_file.h"

namespace {

constexpr qint64 BufferMicroseconds = 20'000;

// Asks quietly: Qt warns on the terminal when it finds no sound server, which for a game that
// merely clicks is no error.
QAudioDevice SoundOutput() {
  QLoggingCategory* category = QLoggingCategory::defaultCategory();
  // Remembered so that warnings already switched off elsewhere stay off afterwards.
  const bool warnings = category->isWarningEnabled();
  category->setEnabled(QtWarningMsg, false);
  QAudioDevice output = QMediaDevices::defaultAudioOutput();
  category->setEnabled(QtWarningMsg, warnings);
  return output;
}

// The samples, followed by silence up to `size` bytes.
QByteArray FilledWithSilence(const TWaveSound& sound, qsizetype size) {
  const char silence = sound.Format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
  QByteArray samples = sound.Samples;
  if (samples.size() < size) samples.append(size - samples.size(), silence);
  return samples;
}

}  // namespace

TClickSound::TClickSound(const QString& path) : found_(QFileInfo(path).isFile()) {
  if (!found_) return;
  if (QFileInfo(path).size() > MaxWaveFileBytes) {
    TApplication::ReportError(path + " was not read (it is larger than 1 MiB); the game is silent");
    return;
  }
  const std::optional<TWaveSound> sound = ReadWaveFile(path);
  if (sound && !sound->Samples.isEmpty()) OpenStream(*sound);
}

void TClickSound::OpenStream(const TWaveSound& sound) {
  const QAudioDevice output = SoundOutput();
  if (output.isNull()) return;
  sink_ = std::make_unique<QAudioSink>(output, sound.Format);
  // For 16-bit mono at 44,100 Hz, 20 ms is 882 frames or 1764 bytes.
  sink_->setBufferSize(sound.Format.bytesForDuration(BufferMicroseconds));
  stream_ = sink_->start();
  // Asked after start(), because the size the sink really uses may differ from the one requested.
  click_ = FilledWithSilence(sound, sink_->bufferSize());
}

TClickSound::~TClickSound() = default;

void TClickSound::Play() {
  if (!found_)
    QApplication::beep();
  else if (stream_ != nullptr)
    stream_->write(click_);
}
