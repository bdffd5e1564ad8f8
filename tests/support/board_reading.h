// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <string>

// Tells which tile of the sheet each board square of a screenshot is a copy of. One line a row,
// top to bottom, one token a column: "C:FF" for colour C at frame FF, "-:--" for an all-black
// (empty) square, "?:??" for a square that is neither.
std::string DescribeBoard(const QImage& screenshot, QPoint boardOrigin, const QImage& tileSheet);
