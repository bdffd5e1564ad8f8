// Playing without a mouse: the keyboard position on the board, the panel's keys, and Tab
// between the board and the buttons.
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>

#include "ui/main_form.h"
#include "ui/screen_pb.h"

void TMainForm::CreateKeyboardPlay() {
  connect(ScreenPB, &TScreenPB::ArrowKey, this, &TMainForm::ScreenPBArrowKey);
  connect(ScreenPB, &TScreenPB::PressKey, this, Handled(&TMainForm::ScreenPBMouseDown));
  connect(ScreenPB, &TScreenPB::MouseMoved, this, [this] { keyboard_.GiveBackToMouse(); });

  GiveButtonKey(StartBtn, QKeySequence(Qt::CTRL | Qt::Key_N), "새 게임");
  GiveButtonKey(ScoreBtn, QKeySequence(Qt::CTRL | Qt::Key_H), "점수표");
  GiveButtonKey(ExitBtn, QKeySequence(Qt::CTRL | Qt::Key_Q), "끝내기");
  GiveButtonKey(AboutBtn, QKeySequence(Qt::Key_F1), "프로그램 정보");

  // Left to right, as the buttons stand.
  setTabOrder(ScreenPB, StartBtn);
  setTabOrder(StartBtn, ScoreBtn);
  setTabOrder(ScoreBtn, ExitBtn);
  setTabOrder(ExitBtn, OptionBtn);
  setTabOrder(OptionBtn, AboutBtn);
  ScreenPB->setFocus();
}

void TMainForm::GiveButtonKey(QToolButton* button, const QKeySequence& key, const QString& what) {
  // A shortcut of the window, so no animated press delays what the button does.
  connect(new QShortcut(key, this), &QShortcut::activated, button, &QToolButton::click);
  button->setToolTip(QString("%1 (%2)").arg(what, key.toString(QKeySequence::NativeText)));
}

void TMainForm::ScreenPBArrowKey(TDirection direction) {
  keyboard_.Move(direction, {Flags.LastCol, Flags.LastRow});
}

std::optional<QPoint> TMainForm::PointerPosition() const {
  if (keyboard_.InUse()) return keyboard_.PointerPoint();
  return ScreenPB->PointerPosition();
}
