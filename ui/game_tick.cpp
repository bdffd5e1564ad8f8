#include "drawing/tile_sheet.h"
#include "game/scoring.h"
#include "ui/main_form.h"
#include "ui/name_prompt.h"
#include "ui/screen_pb.h"

void TMainForm::TickGame() {
  if (Flags.ShowingScores) {
    DrawScores();
    return;
  }
  const auto pointer = PointerPosition();
  if (!pointer || !ScreenPB->rect().contains(*pointer)) return;

  // One pixel off the drawn tiles, truncating toward zero: x = 0 still gives column 0.
  const int col = (pointer->x() - 1) / TileSize;
  const int row = (pointer->y() - 1) / TileSize;

  if (Flags.MouseClicked) {
    HandleClick(col, row);
  } else if (col != Flags.LastCol || row != Flags.LastRow) {
    Board.ClearMarks();
    Board.MarkGroup(col, row);
  }
  Flags.LastCol = col;
  Flags.LastRow = row;
  AnimateSelection();
}

void TMainForm::HandleClick(int col, int row) {
  const int removed = Board.CountMarked();
  if (removed > 1) {
    Board.RemoveMarked();
    clickSound_.Play();
    RunningScore().Add(RemovalGain(removed));
  }
  Flags.MouseClicked = false;
  Board.Settle();
  keyboard_.KeepOnAStone();
  DrawBoard();
  const GameEnd end = Board.CheckGameEnd();
  if (end != GameEnd::MovesLeft) EndGame(end);
  Board.MarkGroup(col, row);
}

void TMainForm::EndGame(GameEnd end) {
  if (end == GameEnd::Cleared) RunningScore().Add(ClearingBonus);
  if (ScoreList.Qualifies(RunningScore().Value())) EnterScore();
  DrawScores();
  Flags.ShowingScores = true;
}

void TMainForm::EnterScore() {
  {
    const TTimerControl::TDialog prompt(*timerControl_);
    const QString name = TNamePrompt::Ask(this);
    ScoreList.Add(name.toStdString(), RunningScore().Value());
  }
  // On disk at once, whatever ends the session later; a failure is told, and play goes on
  // until the save at shut-down tries again.
  const auto save = Handled(&TMainForm::SaveScores);
  save();
}
