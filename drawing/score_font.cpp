// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/score_font.h"

QFont ScoreTableFont() {
  QFont font;
  font.setFamilies(
      {QStringLiteral("굴림체"), QStringLiteral("NanumGothicCoding"), QStringLiteral("monospace")});
  font.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
  // 20 points at 96 DPI, fixed in pixels so the picture does not depend on the screen.
  font.setPixelSize(27);
  font.setWeight(QFont::Normal);
  // Rounding the half-em Latin advance would make a Hangul syllable wider than two columns.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}
