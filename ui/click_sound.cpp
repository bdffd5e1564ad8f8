#include "ui/click_sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

TClickSound::TClickSound(const QString& path) : found_(QFileInfo(path).isFile()) {
  if (found_) effect_.setSource(QUrl::fromLocalFile(path));
}

void TClickSound::Play() {
  if (found_)
    effect_.play();
  else
    QApplication::beep();
}
