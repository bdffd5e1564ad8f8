// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/wav_writer.h"

#include <vector>

#include "tools/binary_file.h"
#include "tools/little_endian.h"

namespace {

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t Channels = 1;
constexpr std::uint16_t BitsPerSample = 16;
// One channel of 16 bits makes 2 bytes a sample.
constexpr std::uint16_t BlockAlign = Channels * BitsPerSample / 8;
constexpr std::uint32_t FormatChunkSize = 16;

}  // namespace

void WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples,
              int sampleRate) {
  // The format stores sizes in 32 bits, so the samples' bytes have to fit in that.
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * BlockAlign);
  std::vector<std::uint8_t> bytes;
  AppendTag(bytes, "RIFF");
  // Counts what follows this field: "WAVE", the format chunk and the data chunk, each chunk with
  // its 8-byte header. 100 samples give 4 + 24 + 208 = 236, in a file of 244 bytes.
  AppendLittleEndian32(bytes, 4 + (8 + FormatChunkSize) + (8 + dataSize));
  AppendTag(bytes, "WAVE");
  AppendTag(bytes, "fmt ");
  AppendLittleEndian32(bytes, FormatChunkSize);
  AppendLittleEndian16(bytes, PcmFormat);
  AppendLittleEndian16(bytes, Channels);
  AppendLittleEndian32(bytes, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: 44100 samples a second give 88200.
  AppendLittleEndian32(bytes, static_cast<std::uint32_t>(sampleRate) * BlockAlign);
  AppendLittleEndian16(bytes, BlockAlign);
  AppendLittleEndian16(bytes, BitsPerSample);
  AppendTag(bytes, "data");
  AppendLittleEndian32(bytes, dataSize);
  for (const std::int16_t sample : samples) {
    // The cast keeps the two's complement bits: -1 is stored as FF FF.
    AppendLittleEndian16(bytes, static_cast<std::uint16_t>(sample));
  }
  WriteBinaryFile(file, bytes);
}
