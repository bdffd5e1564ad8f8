// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "game/board.h"

// What a play session tells as it happens, in that order: the window draws, sounds and narrates
// it. Each is told after the session's own state has changed.
class TSessionListener {
 public:
  virtual ~TSessionListener() = default;

  // The running score was written anew, to the same value too.
  virtual void ScoreChanged(int score) = 0;
  // A new deal is on the board.
  virtual void Dealt() = 0;
  // A press waits for the next tick, and play is not frozen.
  virtual void Pressed() = 0;
  // The marked group now is the one under the pointer.
  virtual void MarkMoved() = 0;
  // The keyboard position went to another stone.
  virtual void KeysMoved() = 0;
  virtual void Removed(int stones, int points, int score) = 0;
  // The stones fell and the columns closed up after a press.
  virtual void Settled() = 0;
  // `score` includes `bonus`.
  virtual void Ended(GameEnd end, int bonus, int score) = 0;
  // The table was asked for during a game, which ends it.
  virtual void Abandoned(int score) = 0;
  // `score` enters the table: the name for it, asked at once.
  virtual std::string AskName(int score) = 0;
  // The save right after an entry went through; `note` says, for the terminal, what went amiss.
  virtual void EntrySaved(const std::optional<std::string>& note) = 0;
  // The save right after an entry failed; the entry waits for the next save.
  virtual void EntryNotSaved(const std::string& message) = 0;
  // The table is shown and play is frozen, at a game's end or when asked for.
  virtual void TableShown() = 0;
  // A tick while the table is shown.
  virtual void TableStillShown() = 0;
  // A press, a deal or the table changed the board or what it offers.
  virtual void BoardChanged() = 0;
  // A tick that found the pointer on the board is over: the marked stones move on a frame.
  virtual void Ticked() = 0;
};
