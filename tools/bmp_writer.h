// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <filesystem>

// Writes `image` as an uncompressed 24-bit Windows bitmap, bottom-up, rows padded to 4 bytes.
// Alpha is dropped. Throws std::runtime_error when the file can't be written.
void WriteBmp(const std::filesystem::path& file, const QImage& image);
