// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A tile sheet in which every pixel differs from every other one, so a tile copied from the wrong
// place, shifted by a pixel or flipped shows at once.
QImage MakeTileSheet(int width = 600, int height = 280);

// A palette sheet (Format_Indexed8 with 256 distinct colours) for the BMP variants that store
// indices.
QImage MakeIndexedTileSheet(int width = 600, int height = 280);
