// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/board_geometry.h"
#include "game/board_navigation.h"
#include "game/deal.h"
#include "scores/table/score_list.h"
#include "scores/table/score_store.h"
#include "session/keyboard_position.h"
#include "session/session_listener.h"

struct TGameFlags {
  bool ShowingScores = false;    // the table is shown and play is frozen
  bool MouseClicked = false;     // a press waits for the next tick
  bool ClickBeforeDeal = false;  // the waiting press was made before the last new deal
  int LastCol = 0;               // board position under the pointer at the last tick
  int LastRow = 0;
};

// One player's run of games: the board, the running score, the high-score table and its file,
// the flags, the random source and the keyboard position, and the tick that turns the pointer
// and presses into moves. What happens goes to the listener.
class TPlaySession {
 public:
  // Deals the first game, telling nothing.
  TPlaySession(TScoreLocation location, TRandom random, TSessionListener& listener);
  TPlaySession(const TPlaySession&) = delete;
  TPlaySession& operator=(const TPlaySession&) = delete;

  // Returns, for the terminal, why a score file that exists was not read.
  std::optional<std::string> LoadScores() { return store_.Load(ScoreList); }
  // As TScoreStore::Save: throws when the table could not be written.
  std::optional<std::string> SaveScores() { return store_.Save(ScoreList); }

  // `pointer` is where the mouse is in the board area, if known; the keyboard position stands
  // for it while the keys are in use.
  void Tick(std::optional<TPixel> pointer);
  void Press();
  void NewGame();
  void ShowScores();
  void MoveKeys(TDirection direction);
  void GiveKeysBackToMouse() { keyboard_.GiveBackToMouse(); }
  // Enters the running score under `name`, kept for the next save.
  void EnterScore(const std::string& name);

  const TKeyboardPosition& Keyboard() const { return keyboard_; }

  TBoard Board;
  std::int32_t RunningScore = 0;
  TScoreList ScoreList;
  TGameFlags Flags;

 private:
  void Deal();
  void AddToScore(int points);
  bool KeyboardStoneUnmarked(TBoardPosition at) const;
  void FollowPointer(TBoardPosition at);
  void HandleClick(TBoardPosition at);
  void EndGame(GameEnd end);
  void AskForTheName();
  void SaveTheEntry();
  void FreezeWithTable();

  TSessionListener& listener_;
  TScoreStore store_;
  TRandom random_;
  TKeyboardPosition keyboard_{Board};
};
