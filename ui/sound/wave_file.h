// SPDX-License-Identifier: GPL-3.0-or-later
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

// A click is a few KiB; a larger file is no sound for this game and is not read.
inline constexpr qint64 MaxWaveFileBytes = 1 << 20;

// Nothing when the file can't be read, is larger than MaxWaveFileBytes or holds no 8, 16 or
// 32-bit PCM samples.
std::optional<TWaveSound> ReadWaveFile(const std::filesystem::path& path);
