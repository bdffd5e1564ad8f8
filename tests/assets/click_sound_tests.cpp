// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/assets/header_reader.h"
#include "tests/support/file_bytes.h"

namespace {

// Checks the click sound file as raw bytes, without an audio library: ParseWave turns the RIFF
// chunks into a Wave, and the tests judge its header fields and samples. ClickBytes reads the file
// once and shares it between the tests. Amplitude and PeakOf measure loudness as distance from
// zero, at one sample or over a stretch.
struct Wave {
  std::uint32_t format = 0;
  std::uint32_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t byteRate = 0;
  std::uint32_t blockAlign = 0;
  std::uint32_t bitsPerSample = 0;
  std::vector<int> samples;
};

// Walks the RIFF chunks after the "WAVE" tag; chunk bodies are padded to an even length.
Wave ParseWave(const QByteArray& bytes) {
  const HeaderReader riff(bytes);
  const auto length = static_cast<std::size_t>(bytes.size());
  Wave wave;
  // The first chunk follows 12 bytes: "RIFF", a 4-byte size and "WAVE". A chunk is looked at only
  // when its whole 8-byte header is there.
  for (std::size_t chunk = 12; chunk + 8 <= length;) {
    const std::string id = riff.Tag(chunk, 4);
    const std::uint32_t size = riff.U32(chunk + 4);
    const std::size_t body = chunk + 8;
    if (id == "fmt ") {
      wave.format = riff.U16(body);
      wave.channels = riff.U16(body + 2);
      wave.sampleRate = riff.U32(body + 4);
      wave.byteRate = riff.U32(body + 8);
      wave.blockAlign = riff.U16(body + 12);
      wave.bitsPerSample = riff.U16(body + 14);
    } else if (id == "data") {
      // Both bounds matter: a data chunk may claim more bytes than the file has, and an odd last
      // byte is no sample.
      for (std::size_t at = body; at + 1 < body + size && at + 1 < length; at += 2) {
        // U16 gives 0 to 65535; the cast brings back the sign, so 0xFFFF becomes -1.
        wave.samples.push_back(static_cast<std::int16_t>(riff.U16(at)));
      }
    }
    chunk = body + size + size % 2;
  }
  return wave;
}

const QByteArray& ClickBytes() {
  static const QByteArray bytes = QByteArray::fromStdString(ReadBytes(BOLVANE_CLICK_SOUND_FILE));
  return bytes;
}

// The sample is an int by now, so even -32768 has an absolute value.
int Amplitude(int sample) { return std::abs(sample); }

int PeakOf(const std::vector<int>& samples, std::size_t begin, std::size_t end) {
  int peak = 0;
  for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, Amplitude(samples[i]));
  return peak;
}

TEST(ClickSound, IsAShortMono16BitPcmWave) {
  const HeaderReader riff(ClickBytes());
  ASSERT_EQ(riff.Tag(0, 4), "RIFF");
  // The RIFF size leaves out the 8 bytes of its own tag and size field.
  EXPECT_EQ(riff.U32(4) + 8, ClickBytes().size());
  ASSERT_EQ(riff.Tag(8, 4), "WAVE");

  const Wave wave = ParseWave(ClickBytes());
  EXPECT_EQ(wave.format, 1u);  // PCM
  EXPECT_EQ(wave.channels, 1u);
  EXPECT_TRUE(wave.sampleRate == 44100 || wave.sampleRate == 22050) << wave.sampleRate;
  EXPECT_EQ(wave.bitsPerSample, 16u);
  EXPECT_EQ(wave.blockAlign, 2u);
  EXPECT_EQ(wave.byteRate, wave.sampleRate * 2);
  ASSERT_GT(wave.sampleRate, 0u);
  const double seconds = static_cast<double>(wave.samples.size()) / wave.sampleRate;
  EXPECT_GT(seconds, 0.01);
  EXPECT_LT(seconds, 0.1);
}

TEST(ClickSound, StrikesAtOnceAndDiesAwayWithoutClipping) {
  const Wave wave = ParseWave(ClickBytes());
  const std::vector<int>& s = wave.samples;
  ASSERT_GT(wave.sampleRate, 0u);
  // A 200th of a second, rounded down: 220 samples at 44100, 110 at 22050.
  const std::size_t fiveMs = wave.sampleRate / 200;
  ASSERT_GT(s.size(), 2 * fiveMs);

  const int peak = PeakOf(s, 0, s.size());
  EXPECT_GT(peak, 32767 / 4) << "too quiet to hear";
  EXPECT_LT(peak, 32767 * 95 / 100) << "at full scale: clipped";
  EXPECT_EQ(PeakOf(s, 0, fiveMs), peak) << "the loudest moment comes later than 5 ms";
  EXPECT_LT(PeakOf(s, s.size() - fiveMs, s.size()), peak / 20) << "still sounding at the end";
  EXPECT_LT(Amplitude(s.front()), 32767 / 50) << "starts with a jump";
  EXPECT_LT(Amplitude(s.back()), 32767 / 50) << "ends with a jump";
}

}  // namespace
