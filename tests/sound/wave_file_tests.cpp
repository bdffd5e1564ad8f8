// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QtEndian>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "ui/program/program_folder.h"
#include "ui/sound/click_sound.h"
#include "ui/sound/wave_file.h"

namespace {

QByteArray Le16(quint16 value) {
  QByteArray bytes(2, '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

QByteArray Le32(quint32 value) {
  QByteArray bytes(4, '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

// The size field counts the body without its padding byte: "abc" is written with size 3 but takes
// 4 bytes, so that the next chunk starts at an even offset.
QByteArray Chunk(const QByteArray& tag, const QByteArray& body, quint32 size) {
  QByteArray chunk = tag + Le32(size) + body;
  if (body.size() % 2 != 0) chunk += '\0';
  return chunk;
}

QByteArray FormatChunk(quint16 format, quint16 channels, quint32 rate, quint16 bits) {
  // Bytes per frame, that is, one sample for each channel: stereo 16-bit gives 2 * 16 / 8 = 4.
  const quint16 frame = channels * bits / 8;
  const QByteArray body =
      Le16(format) + Le16(channels) + Le32(rate) + Le32(rate * frame) + Le16(frame) + Le16(bits);
  return Chunk("fmt ", body, body.size());
}

QByteArray Riff(const QByteArray& chunks) {
  // The RIFF size covers "WAVE" and the chunks but not the 8 bytes before them. A 24-byte format
  // chunk and a 16-byte data chunk give 4 + 40 = 44 in a file of 52 bytes.
  return "RIFF" + Le32(4 + chunks.size()) + "WAVE" + chunks;
}

// The fields after Reads are compared only when the file is expected to read, so refused cases
// leave them at their defaults.
struct TWaveCase {
  std::string Name;
  QByteArray Bytes;
  bool Reads;
  int Rate = 0;
  int Channels = 0;
  QAudioFormat::SampleFormat Format = QAudioFormat::Unknown;
  qsizetype SampleBytes = 0;
};

// Every accepted case holds these bytes or a beginning of them, so the expected samples can be
// given as a length alone.
const QByteArray Samples(8, '\x11');

// Where a case is refused, one thing is wrong with an otherwise plausible file. Stereo 16-bit data
// of 6 bytes is accepted but cut to 4, one whole frame. In the last case the data alone takes up
// the full limit, and the 44 bytes of headers push the file over it.
std::vector<TWaveCase> Cases() {
  const QByteArray pcm16 = FormatChunk(1, 1, 44100, 16);
  return {
      {"mono 16-bit", Riff(pcm16 + Chunk("data", Samples, 8)), true, 44100, 1, QAudioFormat::Int16,
       8},
      {"stereo 8-bit", Riff(FormatChunk(1, 2, 22050, 8) + Chunk("data", Samples, 8)), true, 22050,
       2, QAudioFormat::UInt8, 8},
      {"an odd-sized chunk before the data",
       Riff(pcm16 + Chunk("LIST", "abc", 3) + Chunk("data", Samples, 8)), true, 44100, 1,
       QAudioFormat::Int16, 8},
      {"a data size cut to whole frames",
       Riff(FormatChunk(1, 2, 44100, 16) + Chunk("data", Samples.left(6), 6)), true, 44100, 2,
       QAudioFormat::Int16, 4},
      {"floating point samples", Riff(FormatChunk(3, 1, 44100, 32) + Chunk("data", Samples, 8)),
       false},
      {"24-bit samples", Riff(FormatChunk(1, 1, 44100, 24) + Chunk("data", Samples.left(6), 6)),
       false},
      {"no format before the data", Riff(Chunk("data", Samples, 8) + pcm16), false},
      {"a data size beyond the file", Riff(pcm16 + "data" + Le32(1000) + Samples), false},
      {"no data", Riff(pcm16), false},
      {"not RIFF", "RIFX" + Riff(pcm16).mid(4), false},
      {"empty", QByteArray(), false},
      {"larger than 1 MiB",
       Riff(pcm16 + Chunk("data", QByteArray(MaxWaveFileBytes, '\0'), MaxWaveFileBytes)), false},
  };
}

TEST(WaveFile, ReadsPcmAndRefusesWhatItCannotPlay) {
  const TTempFolder folder;
  const std::filesystem::path file = folder / "sound.wav";
  for (const TWaveCase& wave : Cases()) {
    SCOPED_TRACE(wave.Name);
    // Each case overwrites the same file, so the cases must run one after another.
    WriteBytes(file, wave.Bytes.toStdString());

    const auto sound = ReadWaveFile(file);
    // Stops the whole test on a mismatch, since the checks below read through the optional.
    ASSERT_EQ(sound.has_value(), wave.Reads);
    if (!sound) continue;
    EXPECT_EQ(sound->Format.sampleRate(), wave.Rate);
    EXPECT_EQ(sound->Format.channelCount(), wave.Channels);
    EXPECT_EQ(sound->Format.sampleFormat(), wave.Format);
    EXPECT_EQ(sound->Samples, Samples.left(wave.SampleBytes));
  }
  EXPECT_FALSE(ReadWaveFile(folder / "missing.wav"));
}

// Not read at all, however large: a sparse file of 3 GB takes no time.
TEST(WaveFile, AClickFileTooLargeIsNotReadAndTheTerminalIsTold) {
  const TTempFolder folder;
  const std::filesystem::path file = folder / ClickSoundFileName;
  // resize_file only changes a file that exists, so an empty one is made first.
  WriteBytes(file, "");
  std::filesystem::resize_file(file, 3'000'000'000);
  QElapsedTimer took;
  took.start();
  testing::internal::CaptureStderr();
  {
    // The inner block destroys the sound before the captured text is fetched, so whatever it
    // prints up to its end is compared too.
    TClickSound sound(file);
    sound.Play();
  }
  // The whole output must match, so a second message, from Play for instance, would fail the test.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "bolvane: " + file.string() +
                " was not read (it is larger than 1 MiB); the game is silent\n");
  EXPECT_LT(took.elapsed(), 1000);
}

TEST(WaveFile, ReadsTheGamesOwnClick) {
  const auto sound = ReadWaveFile(std::filesystem::path(BOLVANE_BIN_DIR) / ClickSoundFileName);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->Format.sampleFormat(), QAudioFormat::Int16);
  EXPECT_GT(sound->Format.durationForBytes(sound->Samples.size()), 10'000);  // over 10 ms
}

}  // namespace
