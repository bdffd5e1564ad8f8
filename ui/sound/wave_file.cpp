// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/wave_file.h"

#include <QFile>
#include <QtEndian>

#include "reading/read_only_file.h"

namespace {

constexpr quint16 PcmFormat = 1;
constexpr qsizetype ChunkHeader = 8;  // tag and size

// Checks no bounds: the caller makes sure that the two bytes from `at` on lie within `bytes`.
// Read32 asks the same for four.
quint16 Read16(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Read32(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

std::optional<QAudioFormat::SampleFormat> SampleFormat(quint16 bits) {
  switch (bits) {
    case 8:
      return QAudioFormat::UInt8;
    case 16:
      return QAudioFormat::Int16;
    case 32:
      return QAudioFormat::Int32;
    default:
      return std::nullopt;
  }
}

// `at` is the chunk's body, which the caller has found to lie within the file. The last field
// read, the bits per sample, takes bytes 14 and 15, so the size test must stay ahead of the reads.
std::optional<QAudioFormat> ReadFormat(const QByteArray& bytes, qsizetype at, quint32 size) {
  if (size < 16 || Read16(bytes, at) != PcmFormat) return std::nullopt;
  const auto sampleFormat = SampleFormat(Read16(bytes, at + 14));
  const quint16 channels = Read16(bytes, at + 2);
  const quint32 rate = Read32(bytes, at + 4);
  if (!sampleFormat || channels == 0 || rate == 0 || rate > 384000) return std::nullopt;
  QAudioFormat format;
  format.setSampleFormat(*sampleFormat);
  format.setChannelCount(channels);
  format.setSampleRate(static_cast<int>(rate));
  return format;
}

}  // namespace

// Walks the chunks that follow the 12-byte RIFF header and stops at the first "data" chunk. Chunks
// with other tags are stepped over, and a file that ends without samples gives nothing.
std::optional<TWaveSound> ReadWaveFile(const std::filesystem::path& path) {
  QFile file;
  if (!OpenReadOnly(file, path)) return std::nullopt;
  // One byte more than allowed tells a file too large, whatever its kind.
  const QByteArray bytes = file.read(MaxWaveFileBytes + 1);
  if (bytes.size() > MaxWaveFileBytes || bytes.size() < 12 || !bytes.startsWith("RIFF") ||
      bytes.mid(8, 4) != "WAVE")
    return std::nullopt;

  std::optional<QAudioFormat> format;
  for (qsizetype at = 12; at + ChunkHeader <= bytes.size();) {
    const QByteArray tag = bytes.mid(at, 4);
    const quint32 size = Read32(bytes, at + 4);
    const qsizetype body = at + ChunkHeader;
    // Compared with the bytes that are left, not added to `at` first, so a false size can't lead
    // the reads past the end.
    if (size > static_cast<quint64>(bytes.size() - body)) return std::nullopt;
    if (tag == "fmt ") format = ReadFormat(bytes, body, size);
    if (tag == "data") {
      // Without a usable format ahead of them the samples can't be told apart, so a "data" chunk
      // that comes first is refused.
      if (!format) return std::nullopt;
      // Cuts off a broken last frame: in 16-bit stereo a frame has 4 bytes, so 1003 bytes keep
      // 1000.
      const qsizetype whole = size - size % format->bytesPerFrame();
      return TWaveSound{*format, bytes.mid(body, whole)};
    }
    at = body + size + size % 2;  // chunks are padded to an even length
  }
  return std::nullopt;
}
