// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_geometry.h"
#include "game/scoring.h"
#include "ui/main_form.h"
#include "ui/name_prompt.h"
#include "ui/screen_pb.h"

void TMainForm::TickGame() {
  clickSound_.Open();  // at the first tick, long after the first paint, before any removal
  if (Flags.ShowingScores) {
    DrawScores();
    return;
  }
  const auto pointer = PointerPosition();
  const auto pointed = pointer ? PointedPosition({pointer->x(), pointer->y()}) : std::nullopt;
  if (!pointed) return;
  const auto [col, row] = *pointed;

  const bool moved =
      col != Flags.LastCol || row != Flags.LastRow || KeyboardStoneUnmarked(col, row);
  // A key press removes the group the keys just moved to, however soon it follows the move;
  // one left from the last game finds nothing marked, as a click does.
  if (moved && (!Flags.MouseClicked || (keyboard_.InUse() && !Flags.ClickBeforeDeal))) {
    Board.ClearMarks();
    Board.MarkGroup(col, row);
    FocusFollowsMouse(col, row);
  }
  if (Flags.MouseClicked) HandleClick(col, row);
  Flags.LastCol = col;
  Flags.LastRow = row;
  AnimateSelection();
}

std::optional<QPoint> TMainForm::PointerPosition() const {
  if (keyboard_.InUse()) return keyboard_.PointerPoint();
  return ScreenPB->PointerPosition();
}

// The mark and the focused cell are one, whoever moves them.
void TMainForm::FocusFollowsMouse(int col, int row) {
  keyboard_.FollowMouse({col, row});
  narration_.MarkMoved();
}

// The marked group is the keyboard's only cursor, so after a new deal the stone where the
// keyboard rests is marked without a move.
bool TMainForm::KeyboardStoneUnmarked(int col, int row) const {
  return keyboard_.InUse() && Board[col][row].HasStone() && !Board[col][row].Selected;
}

void TMainForm::HandleClick(int col, int row) {
  const int removed = Board.CountMarked();
  if (removed > 1) {
    Board.RemoveMarked();
    clickSound_.Play();
    RunningScore().Add(RemovalGain(removed));
    narration_.Add(TBoardNarration::Removal(removed, RemovalGain(removed), RunningScore().Value()));
  }
  Flags.MouseClicked = false;
  Board.Settle();
  keyboard_.KeepOnAStone();
  DrawBoard();
  const GameEnd end = Board.CheckGameEnd();
  if (end != GameEnd::MovesLeft) EndGame(end);
  Board.MarkGroup(col, row);
  keyboard_.FollowMouse({col, row});
  narration_.BoardChanged();
}

void TMainForm::EndGame(GameEnd end) {
  if (end == GameEnd::Cleared) RunningScore().Add(ClearingBonus);
  narration_.Add(TBoardNarration::Ending(end, RunningScore().Value()));
  if (ScoreList.Qualifies(RunningScore().Value())) EnterScore();
  DrawScores();
  Flags.ShowingScores = true;
  narration_.Add(TBoardNarration::ScoreTable(ScoreList));
}

void TMainForm::EnterScore() {
  // Told by the prompt as it takes the focus, with the score it asks the name for.
  const QString news = narration_.TakePending();
  {
    const TTimerControl::TDialog prompt(*timerControl_);
    const QString name = TNamePrompt::Ask(this, news);
    scoreStore_.Add(ScoreList, name.toStdString(), RunningScore().Value());
  }
  // On disk at once, whatever ends the session later; a failure is told, and play goes on
  // until the save at shut-down tries again.
  const auto save = Handled(&TMainForm::SaveScores);
  save();
}
