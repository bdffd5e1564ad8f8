// SPDX-License-Identifier: GPL-3.0-or-later
// The tick, forwarded to the session, and what the session tells: drawn, sounded and narrated.
#include "ui/texts/narration_texts.h"
#include "ui/window/main_form.h"
#include "ui/window/name_prompt.h"
#include "ui/window/running_score.h"
#include "ui/window/screen_pb.h"

void TMainForm::TickGame() {
  clickSound_.Open();  // at the first tick, long after the first paint, before any removal
  session_.Tick(PointerPosition());
}

std::optional<TPixel> TMainForm::PointerPosition() const {
  const std::optional<QPoint> pointer = ScreenPB->PointerPosition();
  if (!pointer) return std::nullopt;
  return TPixel{pointer->x(), pointer->y()};
}

void TMainForm::ScoreChanged(int score) { ShowRunningScore(*ScoreLabel, score); }

void TMainForm::Dealt() {
  DrawBoard();
  narration_.Add(TNarrationTexts::NewGame());
}

void TMainForm::Pressed() { DrawBoard(); }

void TMainForm::MarkMoved() { narration_.MarkMoved(); }

void TMainForm::KeysMoved() { narration_.FocusMoved(); }

void TMainForm::Removed(int stones, int points, int score) {
  clickSound_.Play();
  narration_.Add(TNarrationTexts::Removal(stones, points, score));
}

void TMainForm::Settled() { DrawBoard(); }

void TMainForm::Ended(GameEnd end, int bonus, int score) {
  narration_.Add(TBoardNarration::Ending(end, bonus, score));
}

void TMainForm::Abandoned(int score) { narration_.Add(TNarrationTexts::Abandoned(score)); }

std::string TMainForm::AskName(int) {
  // Told by the prompt as it takes the focus, with the score it asks the name for.
  const QString news = narration_.TakePending();
  const TTimerControl::TPauseForDialog prompt(*timerControl_);
  return TNamePrompt::Ask(this, news).toStdString();
}

void TMainForm::EntryNotSaved(const std::string& message) {
  ShowError(QString::fromStdString(message));
}

void TMainForm::TableShown() {
  DrawScores();
  narration_.Add(TBoardNarration::ScoreTable(session_.ScoreList));
}

void TMainForm::TableStillShown() { DrawScores(); }

void TMainForm::BoardChanged() { narration_.BoardChanged(); }

void TMainForm::Ticked() { AnimateSelection(); }
