/*
 * Checks two halves of playing a short click promptly: that samples are filled up with the right
 * silence to the sink's buffer size, and that a started sink's buffer stays short. The first test
 * needs no sound hardware and works on byte arrays alone. The second reads the real click file and
 * needs a default output device.
 */
#include "ui/click_output.h"

#include <gtest/gtest.h>

#include <QMediaDevices>
#include <cstdio>

#include "ui/click_sound.h"

namespace {

QAudioFormat Format(QAudioFormat::SampleFormat sampleFormat) {
  QAudioFormat format;
  format.setSampleRate(22050);
  format.setChannelCount(1);
  format.setSampleFormat(sampleFormat);
  return format;
}

TEST(PaddedClick, FillsTheBufferWithTheSilenceOfTheSampleFormat) {
  const struct {
    const char* name;
    QAudioFormat::SampleFormat sampleFormat;
    QByteArray samples;
    qsizetype bufferBytes;
    // The expected bytes with zeros in them carry an explicit length, as QByteArray stops at the
    // first zero of a bare literal.
    QByteArray expected;
  } cases[] = {
      {"8-bit, shorter", QAudioFormat::UInt8, "\x10\x20", 5, "\x10\x20\x80\x80\x80"},
      {"16-bit, shorter", QAudioFormat::Int16, "\x01\x02", 6, QByteArray("\x01\x02\0\0\0\0", 6)},
      {"as long as the buffer", QAudioFormat::Int16, "\x01\x02\x03\x04", 4, "\x01\x02\x03\x04"},
      {"longer", QAudioFormat::UInt8, "\x10\x20\x30", 2, "\x10\x20\x30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PaddedClick({Format(c.sampleFormat), c.samples}, c.bufferBytes), c.expected);
  }
}

// Against a sound server: the stream for the game's click holds no more than 20 ms, so a click
// is heard that soon after it is written.
TEST(ClickSink, HoldsAtMost20MsOfTheClick) {
  const std::optional<TWaveSound> click =
      ReadWaveFile(QStringLiteral(BOLVANE_BIN_DIR "/") + ClickSoundFileName);
  ASSERT_TRUE(click);
  const QAudioDevice output = QMediaDevices::defaultAudioOutput();
  ASSERT_FALSE(output.isNull()) << "no sound server";
  const std::unique_ptr<QAudioSink> sink = MakeClickSink(output, click->Format);
  // Only a started sink reports the buffer size really in use.
  sink->start();
  std::printf("buffer %lld bytes, %lld us\n", static_cast<long long>(sink->bufferSize()),
              static_cast<long long>(click->Format.durationForBytes(sink->bufferSize())));
  // A buffer of 0 bytes would also pass the upper limit below.
  EXPECT_GT(sink->bufferSize(), 0);
  EXPECT_LE(click->Format.durationForBytes(sink->bufferSize()), 20'000);
  sink->stop();
}

}  // namespace
