// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Replaces the file with `bytes`; throws std::runtime_error naming the file when that fails.
void WriteBinaryFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
