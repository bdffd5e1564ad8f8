#pragma once

#include <QImage>

#include "game/board.h"

// The board picture worked out from the cells alone: black, with each stone's tile copied from
// `sheet` at the stone's colour and frame.
QImage ExpectedPicture(const TBoard& board, const QImage& sheet);
