// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/play_session.h"

#include <exception>
#include <utility>

#include "game/scoring.h"

TPlaySession::TPlaySession(TScoreLocation location, TRandom random, TSessionListener& listener)
    : listener_(listener), store_(std::move(location)), random_(random) {
  Deal();
}

void TPlaySession::Deal() {
  DealBoard(Board, random_);
  RunningScore = 0;
  Flags.ShowingScores = false;
  Flags.ClickBeforeDeal = Flags.MouseClicked;
}

void TPlaySession::NewGame() {
  Deal();
  listener_.ScoreChanged(RunningScore);
  listener_.Dealt();
  listener_.BoardChanged();
}

void TPlaySession::AddToScore(int points) {
  RunningScore = AddPoints(RunningScore, points);
  listener_.ScoreChanged(RunningScore);
}

void TPlaySession::Press() {
  Flags.MouseClicked = true;
  Flags.ClickBeforeDeal = false;  // until a new deal comes before the tick
  if (!Flags.ShowingScores) listener_.Pressed();
}

void TPlaySession::ShowScores() {
  if (!Flags.ShowingScores) listener_.Abandoned(RunningScore);
  FreezeWithTable();
  listener_.BoardChanged();
}

void TPlaySession::MoveKeys(TDirection direction) {
  const TBoardPosition before = keyboard_.Position();
  keyboard_.Move(direction, {Flags.LastCol, Flags.LastRow});
  if (keyboard_.Position() != before) listener_.KeysMoved();
}

void TPlaySession::EnterScore(const std::string& name) {
  store_.Add(ScoreList, name, RunningScore);
}

void TPlaySession::Tick(std::optional<TPixel> pointer) {
  if (Flags.ShowingScores) {
    listener_.TableStillShown();
    return;
  }
  const std::optional<TBoardPosition> at = keyboard_.InUse() ? keyboard_.Position()
                                           : pointer         ? PointedPosition(*pointer)
                                                             : std::nullopt;
  if (!at) return;

  const bool moved =
      at->Col != Flags.LastCol || at->Row != Flags.LastRow || KeyboardStoneUnmarked(*at);
  // A key press removes the group the keys just moved to, however soon it follows the move;
  // one left from the last game finds nothing marked, as a click does.
  if (moved && (!Flags.MouseClicked || (keyboard_.InUse() && !Flags.ClickBeforeDeal)))
    FollowPointer(*at);
  if (Flags.MouseClicked) HandleClick(*at);
  Flags.LastCol = at->Col;
  Flags.LastRow = at->Row;
  listener_.Ticked();
}

// The marked group is the keyboard's only cursor, so after a new deal the stone where the
// keyboard rests is marked without a move.
bool TPlaySession::KeyboardStoneUnmarked(TBoardPosition at) const {
  return keyboard_.InUse() && Board[at.Col][at.Row].HasStone() && !Board[at.Col][at.Row].Selected;
}

// The mark and the keyboard position are one, whoever moves them.
void TPlaySession::FollowPointer(TBoardPosition at) {
  Board.ClearMarks();
  Board.MarkGroup(at.Col, at.Row);
  keyboard_.FollowMouse(at);
  listener_.MarkMoved();
}

void TPlaySession::HandleClick(TBoardPosition at) {
  const int removed = Board.CountMarked();
  if (removed > 1) {
    Board.RemoveMarked();
    AddToScore(RemovalGain(removed));
    listener_.Removed(removed, RemovalGain(removed), RunningScore);
  }
  Flags.MouseClicked = false;
  Board.Settle();
  keyboard_.KeepOnAStone();
  listener_.Settled();
  const GameEnd end = Board.CheckGameEnd();
  if (end != GameEnd::MovesLeft) EndGame(end);
  Board.MarkGroup(at.Col, at.Row);
  keyboard_.FollowMouse(at);
  listener_.BoardChanged();
}

void TPlaySession::EndGame(GameEnd end) {
  const int bonus = end == GameEnd::Cleared ? ClearingBonus : 0;
  if (bonus != 0) AddToScore(bonus);
  listener_.Ended(end, bonus, RunningScore);
  if (ScoreList.Qualifies(RunningScore)) AskForTheName();
  FreezeWithTable();
}

void TPlaySession::AskForTheName() {
  EnterScore(listener_.AskName(RunningScore));
  SaveTheEntry();
}

// On disk at once, whatever ends the session later; a failure is told, and play goes on until
// the save at shut-down tries again.
void TPlaySession::SaveTheEntry() {
  std::optional<std::string> note;
  try {
    note = SaveScores();
  } catch (const std::exception& error) {
    listener_.EntryNotSaved(error.what());
    return;
  }
  listener_.EntrySaved(note);
}

void TPlaySession::FreezeWithTable() {
  Flags.ShowingScores = true;
  listener_.TableShown();
}
