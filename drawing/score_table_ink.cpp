// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/score_table_ink.h"

#include <QPainter>
#include <algorithm>

#include "drawing/score_font.h"
#include "drawing/score_table_text.h"

namespace {

// Puts the score table on a picture without laying out its text each time. The lines are first
// drawn on a separate black sheet, whose ink is collected as horizontal runs, and stamping fills
// those runs into the picture. The runs are kept until the scores or the picture's size change.
constexpr int ScoreLeft = 100;
constexpr int ScoreTop = 50;
constexpr int ScoreLineHeight = 30;

void DrawLines(QImage& picture, const TScoreList& scores) {
  QPainter painter(&picture);
  // Blended edge pixels would not equal the ink colour and would be lost when the runs are
  // collected.
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(ScoreTableFont());
  painter.setPen(ScoreTextColor);
  // Each line reads left to right, whatever script its name starts with.
  painter.setLayoutDirection(Qt::LeftToRight);
  const QFontMetricsF metrics(painter.font(), &picture);
  const int ascent = painter.fontMetrics().ascent();
  for (int i = 0; i < ScoreCount; ++i) {
    const TScoreLine line = FormatScoreLine(scores.Cells[i], metrics, picture.width() - ScoreLeft);
    // drawText takes the baseline, so the ascent is added to the line's top: 50, 80, 110 and so
    // on.
    const QPointF start(ScoreLeft, ScoreTop + ScoreLineHeight * i + ascent);
    painter.drawText(start, line.Name);
    painter.drawText(start + QPointF(line.ScoreLeft, 0), line.Score);
  }
}

// Draws the lines on black and collects the rows of ink.
std::vector<TScoreTableInk::TRun> InkRuns(const TScoreList& scores, QSize size) {
  QImage sheet(size, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  DrawLines(sheet, scores);
  const QRgb ink = ScoreTextColor.rgb();
  std::vector<TScoreTableInk::TRun> runs;
  for (int y = 0; y < sheet.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
    for (int x = 0; x < sheet.width(); ++x) {
      if (row[x] != ink) continue;
      const int left = x;
      while (x + 1 < sheet.width() && row[x + 1] == ink) ++x;
      // Ink at x = 7, 8 and 9 gives left 7 and width 9 + 1 - 7 = 3.
      runs.push_back({y, left, x + 1 - left});
    }
  }
  return runs;
}

}  // namespace

void TScoreTableInk::Stamp(const TScoreList& scores, QImage& picture) {
  if (scores != scores_ || picture.size() != size_) {
    runs_ = InkRuns(scores, picture.size());
    scores_ = scores;
    size_ = picture.size();
  }
  const QRgb ink = ScoreTextColor.rgb();
  // The runs are written as 32-bit pixels, so the picture must have such a format.
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  for (const TRun& run : runs_) {
    std::fill_n(reinterpret_cast<QRgb*>(bits + run.Y * stride) + run.Left, run.Width, ink);
  }
}
