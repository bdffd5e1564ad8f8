// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/dialog_texts.h"

// In this class the text given to tr() is both what is shown without a translation and the key a
// translation is found by, so a reworded text loses its translation until the .qm file follows.
QString TDialogTexts::QuitTitle() { return tr("끝내기"); }

QString TDialogTexts::QuitQuestion() { return tr("정말 끝내시려우..?"); }

QString TDialogTexts::NamePromptTitle() { return tr("Bolvane"); }

QString TDialogTexts::NamePromptLabel() { return tr("고득점입니다. 이름을 입력하세요"); }

QString TDialogTexts::Ok() { return tr("OK"); }

QString TDialogTexts::Cancel() { return tr("Cancel"); }

QString TDialogTexts::AboutTitle() { return tr("Orimdal"); }

QString TDialogTexts::AboutProgram() { return tr("Bolvane"); }

QString TDialogTexts::AboutVersion(const QString& version) { return tr("%1판").arg(version); }

QString TDialogTexts::AboutGame() { return tr("이웃한 같은 색 돌을 없애는 놀이"); }

QString TDialogTexts::AboutScoring() { return tr("큰 무리일수록 점수가 커집니다"); }

// A bonus of 1000 gives "판을 다 비우면 1000점 더!".
QString TDialogTexts::AboutBonus(int bonus) { return tr("판을 다 비우면 %1점 더!").arg(bonus); }

QString TDialogTexts::AboutAuthor() { return tr("Orimdal 만듦"); }

// On a button the ampersand isn't shown but makes the C after it the Alt shortcut; a translation
// picks its own letter.
QString TDialogTexts::AboutClose() { return tr("닫기(&C)"); }
