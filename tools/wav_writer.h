// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Writes a RIFF WAVE file of 16-bit PCM mono samples. Throws std::runtime_error when the file
// can't be written.
void WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples,
              int sampleRate);
