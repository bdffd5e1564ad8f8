// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "game/board.h"

// The board picture worked out from the cells alone, independently of the drawing code: black,
// with each stone's tile copied from `sheet` at the stone's colour and frame.
QImage ExpectedPicture(const TBoard& board, const QImage& sheet);

// Puts the tile of `cell` at (`col`, `row`) of `picture`, as the drawing code should.
void DrawExpectedTile(QImage& picture, const QImage& sheet, int col, int row, const TCell& cell);
