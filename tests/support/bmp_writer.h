// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>

enum class BmpLayout { Indexed8, Rle8, Rgb24, Rgb24TopDown, Rgb32 };

// Byte offsets of BITMAPINFOHEADER fields in a BMP file.
inline constexpr int BmpWidthOffset = 18;
inline constexpr int BmpHeightOffset = 22;
inline constexpr int BmpBitCountOffset = 28;  // two bytes
inline constexpr int BmpCompressionOffset = 30;
inline constexpr int BmpImageSizeOffset = 34;

// A BMP file with a 40-byte info header. The indexed layouts take a Format_Indexed8 image with
// 256 colours, the others any image.
QByteArray EncodeBmp(const QImage& image, BmpLayout layout);

void PatchU32(QByteArray& bytes, int offset, std::uint32_t value);
