// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse: the keyboard position on the board, the panel's keys, and Tab
// between the board and the buttons.
#include "ui/main_form.h"
#include "ui/screen_pb.h"

void TMainForm::CreateKeyboardPlay() {
  connect(ScreenPB, &TScreenPB::ArrowKey, this, &TMainForm::ScreenPBArrowKey);
  connect(ScreenPB, &TScreenPB::PressKey, this, Handled(&TMainForm::ScreenPBMouseDown));
  connect(ScreenPB, &TScreenPB::MouseMoved, this, [this] { keyboard_.GiveBackToMouse(); });

  GiveButtonsKeys();
  ScreenPB->setFocus();
}

void TMainForm::ScreenPBArrowKey(TDirection direction) {
  const TBoardPosition before = keyboard_.Position();
  keyboard_.Move(direction, {Flags.LastCol, Flags.LastRow});
  if (keyboard_.Position() != before) narration_.FocusMoved();
}
