// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse: the keyboard position on the board, the panel's keys, and Tab
// between the board and the buttons.
#include "ui/window/main_form.h"
#include "ui/window/screen_pb.h"

void TMainForm::CreateKeyboardPlay() {
  connect(ScreenPB, &TScreenPB::ArrowKey, this, &TMainForm::ScreenPBArrowKey);
  connect(ScreenPB, &TScreenPB::PressKey, this, ReportingErrors(&TMainForm::ScreenPBMouseDown));
  connect(ScreenPB, &TScreenPB::MouseMoved, this, [this] { session_.GiveKeysBackToMouse(); });

  GiveButtonsKeys();
  ScreenPB->setFocus();
}

void TMainForm::ScreenPBArrowKey(TDirection direction) { session_.MoveKeys(direction); }
