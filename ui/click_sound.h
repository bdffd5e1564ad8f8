#pragma once

#include <QSoundEffect>
#include <QString>

inline constexpr const char* ClickSoundFileName = "click.wav";

// The removal sound, loaded once and started without waiting. A missing file gives the
// system's beep; no sound device is no error.
class TClickSound {
 public:
  explicit TClickSound(const QString& path);

  void Play();

 private:
  bool found_;
  QSoundEffect effect_;
};
