// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

#include "game/board_geometry.h"
#include "game/cell.h"

inline constexpr int TileSheetMinWidth = FrameCount * TileSize;
inline constexpr int TileSheetMinHeight = SheetColors * TileSize;

// Loads the BMP tile sheet (600 x 280 or larger) as Format_RGB32, whatever the file's extension.
// Throws std::runtime_error with a message that names the file and the reason when it is
// missing, unreadable, not a bitmap, cut short or too small.
QImage LoadTileSheet(const std::filesystem::path& path);
QImage LoadTileSheet(const QString& path);
