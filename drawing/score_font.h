// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

inline constexpr QColor ScoreTextColor{0, 255, 0};

// The fixed-pitch font of the score table, drawn without antialiasing so that drawing the table
// again gives the same picture. A Hangul syllable takes exactly two columns.
QFont ScoreTableFont();
