// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QString>

#include "scores/table/score_list.h"

// One line of the table, "%-15s : %10d", in two parts drawn one after the other: the name as
// ShownName gives it, and the score part, " : " and the score in ten columns, which starts
// ScoreLeft pixels right of the line's start. The name is padded to the width of 15 columns of
// the font, so each score stands as far in as every other whatever glyphs the name holds; whole
// pixels, so that each score part is drawn alike.
struct TScoreLine {
  QString Name;
  QString Score;
  int ScoreLeft = 0;
};

// A name that would take the line past `width` pixels of `metrics` is shortened with "…" between
// two of its graphemes, by no more than the whole score needs to fit.
TScoreLine FormatScoreLine(const TScoreCell& cell, const QFontMetricsF& metrics, qreal width);
