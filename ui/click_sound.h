#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QAudioSink;
class QIODevice;
struct TWaveSound;

inline constexpr const char* ClickSoundFileName = "click.wav";

// The removal sound, read once and started without waiting. A missing file gives the system's
// beep; a file that isn't PCM WAV, or no sound server, leaves the game silent without a word;
// one too large to be a click is not read, and the terminal is told so.
//
// One output stream stays open and each click is written to it. Its buffer is kept smaller
// than what a click writes: the sound server starts playing only once the buffer is full, so
// a shorter sound would wait for the next ones.
class TClickSound {
 public:
  explicit TClickSound(const QString& path);
  ~TClickSound();
  TClickSound(const TClickSound&) = delete;
  TClickSound& operator=(const TClickSound&) = delete;

  void Play();

 private:
  void OpenStream(const TWaveSound& sound);

  bool found_;
  QByteArray click_;  // the samples, padded with silence to fill the buffer
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* stream_ = nullptr;  // owned by sink_
};
