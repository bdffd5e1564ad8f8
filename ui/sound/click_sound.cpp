// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/click_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <cstdint>
#include <system_error>

#include "ui/program/application.h"
#include "ui/sound/sound_engine_exit.h"
#include "ui/sound/wave_file.h"
#include "ui/texts/message_texts.h"

namespace {

bool IsFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// Asks quietly: Qt warns on the terminal when it finds no sound server, which for a game that
// merely clicks is no error.
QAudioDevice SoundOutput() {
  QLoggingCategory* category = QLoggingCategory::defaultCategory();
  const bool warnings = category->isWarningEnabled();
  category->setEnabled(QtWarningMsg, false);
  QAudioDevice output = QMediaDevices::defaultAudioOutput();
  category->setEnabled(QtWarningMsg, warnings);
  return output;
}

std::uintmax_t FileSize(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

}  // namespace

TClickSound::TClickSound(const std::filesystem::path& path) : fileFound_(IsFile(path)) {
  if (!fileFound_) return;
  if (FileSize(path) > MaxWaveFileBytes) {
    TApplication::ReportError(TMessageTexts::SoundTooLarge(QString::fromStdString(path.string())));
    return;
  }
  sound_ = ReadWaveFile(path);
  if (sound_ && sound_->Samples.isEmpty()) sound_.reset();
}

void TClickSound::Open() {
  if (!sound_) return;
  const QAudioDevice output = SoundOutput();
  if (!output.isNull()) stream_ = StartClickStream(output, *sound_);
  EndBeforeTheSoundEngineGoes();  // Qt's engine exists once a stream was asked of it
  sound_.reset();
}

void TClickSound::Play() {
  if (!fileFound_) {
    QApplication::beep();
    return;
  }
  Open();
  if (stream_.Input != nullptr) stream_.Input->write(stream_.Click);
}
