#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <filesystem>
#include <optional>

// The samples of an uncompressed PCM WAV file, as a sound output takes them.
struct TWaveSound {
  QAudioFormat Format;
  QByteArray Samples;
};

// Nothing when the file can't be read or holds no 8, 16 or 32-bit PCM samples.
std::optional<TWaveSound> ReadWaveFile(const std::filesystem::path& path);
