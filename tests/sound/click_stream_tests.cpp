// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/click_stream.h"

#include <gtest/gtest.h>

#include <QMediaDevices>
#include <cstdio>

#include "ui/program/program_folder.h"

namespace {

QAudioFormat Format(QAudioFormat::SampleFormat sampleFormat) {
  QAudioFormat format;
  format.setSampleRate(22050);
  format.setChannelCount(1);
  format.setSampleFormat(sampleFormat);
  return format;
}

// Unsigned 8-bit samples rest at 0x80 and signed 16-bit ones at 0, so the filler depends on the
// format: 2 bytes in a 5-byte buffer gain three 0x80. A click as long as the buffer or longer
// comes back unchanged, never cut.
TEST(PaddedClick, FillsTheBufferWithTheSilenceOfTheSampleFormat) {
  const struct {
    const char* name;
    QAudioFormat::SampleFormat sampleFormat;
    QByteArray samples;
    qsizetype bufferBytes;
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

// Against a sound server: the stream holds no more than 20 ms, so a click is heard that soon
// after it is written, and a click shorter than that still fills it, or it would never play.
TEST(ClickStream, HoldsAtMost20MsAndAShortClickFillsIt) {
  const std::optional<TWaveSound> click =
      ReadWaveFile(std::filesystem::path(BOLVANE_BIN_DIR) / ClickSoundFileName);
  ASSERT_TRUE(click);
  // The first 2 ms of the real click, in whole frames. For mono 16-bit sound at 44100 Hz that
  // would be 88 frames, or 176 bytes.
  const TWaveSound shortClick{click->Format,
                              click->Samples.left(click->Format.bytesForDuration(2'000))};
  const QAudioDevice output = QMediaDevices::defaultAudioOutput();
  ASSERT_FALSE(output.isNull()) << "no sound server";

  const TClickStream stream = StartClickStream(output, shortClick);
  // Without an input device the stream did not start, and the sizes below would mean nothing.
  ASSERT_NE(stream.Input, nullptr);
  const qsizetype buffer = stream.Sink->bufferSize();
  std::printf("buffer %lld bytes, %lld us\n", static_cast<long long>(buffer),
              static_cast<long long>(click->Format.durationForBytes(buffer)));
  // The buffer must be larger than the short click, or the padding checked below would not be put
  // to use.
  EXPECT_GT(buffer, shortClick.Samples.size());
  EXPECT_LE(click->Format.durationForBytes(buffer), 20'000);
  // Padded to exactly one buffer, with the click itself at the front, so the silence follows the
  // sound and does not delay it.
  EXPECT_EQ(stream.Click.size(), buffer);
  EXPECT_TRUE(stream.Click.startsWith(shortClick.Samples));
  stream.Sink->stop();
}

}  // namespace
