#include "ui/click_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QUrl>

namespace {

// Asks quietly: Qt warns on the terminal when it finds no sound server, which for a game that
// merely clicks is no error.
bool HasSoundOutput() {
  QLoggingCategory* category = QLoggingCategory::defaultCategory();
  const bool warnings = category->isWarningEnabled();
  category->setEnabled(QtWarningMsg, false);
  const bool found = !QMediaDevices::defaultAudioOutput().isNull();
  category->setEnabled(QtWarningMsg, warnings);
  return found;
}

}  // namespace

TClickSound::TClickSound(const QString& path) : found_(QFileInfo(path).isFile()) {
  if (!found_ || !HasSoundOutput()) return;
  effect_ = std::make_unique<QSoundEffect>();
  effect_->setSource(QUrl::fromLocalFile(path));
}

void TClickSound::Play() {
  if (!found_)
    QApplication::beep();
  else if (effect_)
    effect_->play();
}
