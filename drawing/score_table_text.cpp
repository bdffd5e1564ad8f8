// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/score_table_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/shown_name.h"

namespace {

constexpr int NameColumns = 15;
constexpr int ScoreColumns = 10;
constexpr QChar Ellipsis(0x2026);

QString ScorePart(std::int32_t score) {
  const QString digits = QString::number(score);
  return " : " + QString(std::max<qsizetype>(0, ScoreColumns - digits.size()), ' ') + digits;
}

// Where `text` may be cut short: before each of its graphemes.
std::vector<qsizetype> GraphemeStarts(const QString& text) {
  std::vector<qsizetype> starts{0};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
       at = finder.toNextBoundary()) {
    starts.push_back(at);
  }
  return starts;
}

}  // namespace

TScoreLine FormatScoreLine(const TScoreCell& cell, const QFontMetricsF& metrics, qreal width) {
  const QString name = VisibleName(cell.Name);
  const QString score = ScorePart(cell.Score);
  const qreal nameColumns = metrics.horizontalAdvance(QString(NameColumns, ' '));
  const qreal room = width - metrics.horizontalAdvance(score);
  const auto line = [&](qsizetype end, const QString& mark) {
    const QString shown = Isolated(name.left(end) + mark);
    const qreal left = std::max(nameColumns, metrics.horizontalAdvance(shown));
    return TScoreLine{shown, score, static_cast<int>(std::ceil(left))};
  };
  const auto fits = [&](qsizetype end, const QString& mark) {
    return line(end, mark).ScoreLeft <= room;
  };
  // Starts twice as long each time, so that only as much of a name is laid out as can show: a
  // name of a megabyte costs hardly more than one that fits.
  const std::vector<qsizetype> starts = GraphemeStarts(name);
  std::size_t tooLong = 1;
  while (tooLong < starts.size() && fits(starts[tooLong], {})) tooLong *= 2;
  if (tooLong >= starts.size()) {
    if (fits(name.size(), {})) return line(name.size(), {});
    tooLong = starts.size();
  }
  // The longest start that fits with its "…": one that is longer is never narrower.
  const auto end = std::partition_point(starts.begin() + 1, starts.begin() + tooLong,
                                        [&](qsizetype cut) { return fits(cut, Ellipsis); });
  return line(*(end - 1), Ellipsis);
}
