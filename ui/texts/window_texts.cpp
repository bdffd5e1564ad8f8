// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/window_texts.h"

QString TWindowTexts::Title() { return tr("Bolvane - 97년 12월. Orimdal!"); }

// The third field is left empty here because the caption already names the button.
TWindowTexts::TButton TWindowTexts::StartButton() { return {tr("시작"), tr("새 게임"), {}}; }

TWindowTexts::TButton TWindowTexts::ScoreButton() { return {tr("점수"), tr("점수표"), {}}; }

TWindowTexts::TButton TWindowTexts::ExitButton() { return {tr("끝"), tr("끝내기"), {}}; }

TWindowTexts::TButton TWindowTexts::OptionButton() {
  return {tr("옵션"), tr("옵션 (지금은 아무 일도 하지 않습니다)"), {}};
}

// Dots tell a screen reader nothing, so this button alone gets an accessible name, the same text
// as its tooltip.
TWindowTexts::TButton TWindowTexts::AboutButton() {
  return {tr("..."), tr("프로그램 정보"), tr("프로그램 정보")};
}

QString TWindowTexts::BoardName() { return tr("게임판"); }

QString TWindowTexts::ScoreDescription() { return tr("지금 게임의 점수"); }

// Puts the value into the name itself: a score of 120 is read as "점수 120".
QString TWindowTexts::ScoreName(int score) { return tr("점수 %1").arg(score); }

QString TWindowTexts::MinimiseButtonName() { return tr("최소화"); }

QString TWindowTexts::CloseButtonName() { return tr("닫기"); }
