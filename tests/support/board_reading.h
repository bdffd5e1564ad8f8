// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <string>

// Tells which tile of the sheet each board square of a screenshot is a copy of, as a board text
// with frames (tests/support/board_text.h): an all-black square is empty, a square that copies
// no tile and is not black is not known.
std::string DescribeBoard(const QImage& screenshot, QPoint boardOrigin, const QImage& tileSheet);
