/*
 * Prepares an unstarted audio sink with a short buffer and pads a click so that one write can fill
 * it.
 */
#include "ui/click_output.h"

namespace {

constexpr qint64 BufferMicroseconds = 20'000;

}  // namespace

std::unique_ptr<QAudioSink> MakeClickSink(const QAudioDevice& output, const QAudioFormat& format) {
  auto sink = std::make_unique<QAudioSink>(output, format);
  sink->setBufferSize(format.bytesForDuration(BufferMicroseconds));
  return sink;
}

QByteArray PaddedClick(const TWaveSound& sound, qsizetype bufferBytes) {
  // Unsigned 8-bit samples rest at the middle value 0x80, the other formats at zero.
  const char silence = sound.Format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
  QByteArray samples = sound.Samples;
  if (samples.size() < bufferBytes) samples.append(bufferBytes - samples.size(), silence);
  return samples;
}
