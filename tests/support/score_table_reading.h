// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>

// Where line `line` of the score table shows its score, read off a picture of the board area
// (no tile holds the table's lime): the display columns before the line's " : " when the ink
// from there to the picture's right edge is exactly " : " and `score` in its ten columns, as the
// table's font draws them; nothing when no column gives that.
std::optional<int> ScoreColumn(const QImage& boardArea, int line, std::int32_t score);

// The columns still free right of a line whose score stands at `column`, in a picture `width`
// pixels wide; below zero when the score runs past its edge.
int SpareColumns(int column, std::int32_t score, int width);
