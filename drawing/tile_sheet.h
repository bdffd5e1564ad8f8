#pragma once

#include <QImage>
#include <QString>

inline constexpr int TileSize = 40;
inline constexpr const char* TileSheetFileName = "stone.bll";

// Loads the BMP tile sheet (600 x 280 or larger). Throws std::runtime_error with a message that
// names the file and the reason when it is missing, unreadable, not a bitmap, cut short or too small.
QImage LoadTileSheet(const QString& path);
