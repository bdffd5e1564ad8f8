#pragma once

#include <QSoundEffect>
#include <QString>
#include <memory>

inline constexpr const char* ClickSoundFileName = "click.wav";

// The removal sound, loaded once and started without waiting. A missing file gives the
// system's beep. Without a sound server the game is silent and says nothing about it.
class TClickSound {
 public:
  explicit TClickSound(const QString& path);

  void Play();

 private:
  bool found_;
  std::unique_ptr<QSoundEffect> effect_;  // none without a sound output
};
