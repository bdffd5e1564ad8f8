// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/click_stream.h"

namespace {

constexpr qint64 BufferMicroseconds = 20'000;

}  // namespace

TClickStream StartClickStream(const QAudioDevice& output, const TWaveSound& sound) {
  TClickStream stream;
  stream.Sink = std::make_unique<QAudioSink>(output, sound.Format);
  // Has to come before start(), which opens the sink with the size set by then. At 44100 Hz,
  // 16-bit mono, 20 ms are 882 frames, so 1764 bytes.
  stream.Sink->setBufferSize(sound.Format.bytesForDuration(BufferMicroseconds));
  stream.Input = stream.Sink->start();
  // The server may have settled on another size.
  stream.Click = PaddedClick(sound, stream.Sink->bufferSize());
  return stream;
}

QByteArray PaddedClick(const TWaveSound& sound, qsizetype bufferBytes) {
  // Unsigned 8-bit samples rest at their middle value, signed ones at zero; a zero byte in 8-bit
  // sound would be a full swing, heard as a crack.
  const char silence = sound.Format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
  QByteArray samples = sound.Samples;
  // 1000 bytes of sound for a buffer of 1764 get 764 of silence; a longer sound is left whole.
  if (samples.size() < bufferBytes) samples.append(bufferBytes - samples.size(), silence);
  return samples;
}
