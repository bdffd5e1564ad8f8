// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/score_table_ink.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "drawing/score_font.h"
#include "drawing/score_table_text.h"

namespace {

constexpr int ScoreLeft = 100;
constexpr int ScoreTop = 50;
constexpr int ScoreLineHeight = 30;

TScoreTableInk::TLines FormatLines(const TScoreList& scores) {
  TScoreTableInk::TLines lines;
  std::transform(scores.Cells.begin(), scores.Cells.end(), lines.begin(), FormatScoreLine);
  return lines;
}

void DrawLines(QImage& picture, const TScoreTableInk::TLines& lines) {
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(ScoreTableFont());
  painter.setPen(ScoreTextColor);
  const int ascent = painter.fontMetrics().ascent();
  for (int i = 0; i < ScoreCount; ++i) {
    painter.drawText(ScoreLeft, ScoreTop + ScoreLineHeight * i + ascent,
                     QString::fromStdString(lines[i]));
  }
}

// Draws the lines on black and collects the rows of ink.
std::vector<TScoreTableInk::TRun> InkRuns(const TScoreTableInk::TLines& lines, QSize size) {
  QImage sheet(size, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  DrawLines(sheet, lines);
  const QRgb ink = ScoreTextColor.rgb();
  std::vector<TScoreTableInk::TRun> runs;
  for (int y = 0; y < sheet.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
    for (int x = 0; x < sheet.width(); ++x) {
      if (row[x] != ink) continue;
      const int left = x;
      while (x + 1 < sheet.width() && row[x + 1] == ink) ++x;
      runs.push_back({y, left, x + 1 - left});
    }
  }
  return runs;
}

}  // namespace

void TScoreTableInk::Stamp(const TScoreList& scores, QImage& picture) {
  TLines lines = FormatLines(scores);
  if (lines != lines_ || picture.size() != size_) {
    runs_ = InkRuns(lines, picture.size());
    lines_ = std::move(lines);
    size_ = picture.size();
  }
  const QRgb ink = ScoreTextColor.rgb();
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  for (const TRun& run : runs_) {
    std::fill_n(reinterpret_cast<QRgb*>(bits + run.Y * stride) + run.Left, run.Width, ink);
  }
}
