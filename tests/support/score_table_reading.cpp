// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/score_table_reading.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <utility>

#include "drawing/score_font.h"

namespace {

// Finds the character column at which a score stands in a picture of the score table, by drawing
// the score again and comparing the ink. ScoreColumn tries columns from 0 for as long as
// SpareColumns says the text still fits, and returns the first that matches. The trial drawings
// are not antialiased, so each pixel either is Lime or is not ink.
constexpr int TableLeft = 100;
constexpr int TableTop = 50;
constexpr int LinePitch = 30;
constexpr QRgb Lime = 0xFF00FF00;

// The score is padded on the left to ten characters: 250 follows " : " after seven spaces.
QString ScorePart(std::int32_t score) { return " : " + QString("%1").arg(score, 10); }

QImage Drawn(const QString& text, QPointF start, QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(ScoreTableFont());
  painter.setPen(QColor::fromRgb(Lime));
  // drawText places the baseline, so the ascent is added to make `start` the top of the text.
  painter.drawText(start + QPointF(0, painter.fontMetrics().ascent()), text);
  return picture;
}

bool SameInk(const QImage& seen, const QImage& expected, const QRect& area) {
  // Only Lime against not Lime is compared, so the background's colours do not matter.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if ((seen.pixel(x, y) == Lime) != (expected.pixel(x, y) == Lime)) return false;
    }
  }
  return true;
}

qreal Advance(const QString& text) {
  return QFontMetricsF(ScoreTableFont()).horizontalAdvance(text);
}

}  // namespace

std::optional<int> ScoreColumn(const QImage& boardArea, int line, std::int32_t score) {
  const QImage picture = boardArea.convertToFormat(QImage::Format_RGB32);
  const int top = TableTop + LinePitch * line;
  for (int column = 0; SpareColumns(column, score, picture.width()) >= 0; ++column) {
    const qreal left = TableLeft + Advance(QString(column, ' '));
    // From the middle of the space that " : " starts with, clear of the name's last glyph.
    const int from = static_cast<int>(left + Advance(" ") / 2);
    const QRect area(from, top, picture.width() - from, LinePitch);
    // Drawn after spaces in place of the name, or on its own from a whole pixel.
    const std::pair<QString, qreal> drawings[] = {
        {QString(column, ' ') + ScorePart(score), TableLeft},
        {ScorePart(score), std::ceil(left)},
        {ScorePart(score), std::floor(left)}};
    for (const auto& [text, start] : drawings) {
      if (SameInk(picture, Drawn(text, QPointF(start, top), picture.size()), area)) return column;
    }
  }
  return std::nullopt;
}

int SpareColumns(int column, std::int32_t score, int width) {
  // The room left over may be negative. Rounding down matters then: with spaces 8 pixels wide, 20
  // pixels left give 2, but 3 pixels too few give -1, which ends ScoreColumn's search, where
  // truncation would give 0.
  const qreal room = width - TableLeft - Advance(QString(column, ' ') + ScorePart(score));
  return static_cast<int>(std::floor(room / Advance(" ")));
}
