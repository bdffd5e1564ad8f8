// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/narration_texts.h"

#include <array>

namespace {

// By shape and colour, as the stones are drawn.
constexpr std::array<const char*, TNarrationTexts::StoneLookCount> StoneLooks = {
    QT_TRANSLATE_NOOP("TNarrationTexts", "빨간 동그라미"),
    QT_TRANSLATE_NOOP("TNarrationTexts", "파란 네모"),
    QT_TRANSLATE_NOOP("TNarrationTexts", "노란 마름모"),
    QT_TRANSLATE_NOOP("TNarrationTexts", "초록 세모"),
    QT_TRANSLATE_NOOP("TNarrationTexts", "하늘색 육각형"),
    QT_TRANSLATE_NOOP("TNarrationTexts", "보라 별"),
    QT_TRANSLATE_NOOP("TNarrationTexts", "흰 십자"),
};

// Makes strings of numbers, since the arg() that fills several markers in one pass takes strings
// only.
QString Number(int value) { return QString::number(value); }

}  // namespace

// The table holds untranslated texts that are only marked for translation; tr() looks them up at
// each call, so a translator installed later still counts. at() throws for a colour outside the
// table.
QString TNarrationTexts::StoneLook(int color) { return tr(StoneLooks.at(color)); }

QString TNarrationTexts::EmptyCell() { return tr("빈 칸"); }

// A blue square in a group of five gives "파란 네모, 이어진 돌 5개".
QString TNarrationTexts::GroupOf(const QString& look, int stones) {
  return tr("%1, 이어진 돌 %2개").arg(look, Number(stones));
}

QString TNarrationTexts::Position(int row, int col) {
  return tr("%1행 %2열").arg(Number(row), Number(col));
}

// Adds the full stops itself, so neither part should bring its own; GroupOf and Position end
// without one.
QString TNarrationTexts::Cell(const QString& name, const QString& position) {
  return tr("%1. %2.").arg(name, position);
}

QString TNarrationTexts::Help() {
  return tr(
      "같은 색 돌이 이어진 무리를 없애면 그 수의 제곱만큼 점수를 얻습니다. 화살표 키로 돌을 "
      "고르고 스페이스나 엔터 키로 없앱니다.");
}

// Help is translated on its own and then put in, so its wording is kept in one place.
QString TNarrationTexts::NewGame() { return tr("새 게임입니다. %1").arg(Help()); }

// Removing 3 stones for 9 points at a new score of 120 gives "돌 3개를 없애 9점. 점수 120."
QString TNarrationTexts::Removal(int stones, int points, int score) {
  return tr("돌 %1개를 없애 %2점. 점수 %3.").arg(Number(stones), Number(points), Number(score));
}

QString TNarrationTexts::Cleared(int bonus) {
  return tr("판을 다 비웠습니다. 보너스 %1점.").arg(bonus);
}

QString TNarrationTexts::NoGroupLeft() { return tr("더 없앨 무리가 없습니다."); }

// `how` is a whole sentence with its own full stop, as NoGroupLeft and Cleared return, for nothing
// is put between it and what follows.
QString TNarrationTexts::GameOver(const QString& how, int score) {
  return tr("%1 게임 끝, 점수 %2.").arg(how, Number(score));
}

QString TNarrationTexts::Abandoned(int score) {
  return tr("점수표를 보아 게임 끝, 점수 %1. 새 게임은 시작(Ctrl+N).").arg(score);
}

QString TNarrationTexts::NoName() { return tr("이름 없음"); }

// In one pass: a name holding "%1" stays what it is.
QString TNarrationTexts::ScoreLine(int rank, const QString& name, int score) {
  return tr("%1위 %2 %3점").arg(Number(rank), name, Number(score));
}

// Closes the list with a full stop, which ScoreLine leaves out.
QString TNarrationTexts::ScoreTable(const QString& lines) { return tr("점수표: %1.").arg(lines); }
