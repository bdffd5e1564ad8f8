// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "tests/support/main_form_fixture.h"

// Two pairs and a single stone on the bottom row: removing a pair leaves a move, so no game
// ends and no name is asked for.
inline const TPicture kPairsAndASingle = {"AABCC.........."};

// The main window with the click sound beside it, given the time to read it.
class SoundFixture : public MainFormFixture {
 protected:
  void SetUp() override;

  // Points at the stone, lets a tick mark its group and presses; the next tick removes.
  void PressOn(int col, int row);
};
