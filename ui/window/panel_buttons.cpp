// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's buttons, described once and made from that description.
#include <QFrame>
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "ui/window/main_form.h"
#include "ui/window/screen_pb.h"

namespace {

constexpr int ButtonTop = 4;
constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 24;

struct TPanelButton {
  QToolButton* TMainForm::*Member;
  int X;
  const char* Caption;
  QKeyCombination Key;  // a shortcut of the window; none where it is Qt::Key_unknown
  const char* Tooltip;  // which also describes the button to screen readers, with its key
  const char* AccessibleName = nullptr;  // where the caption says too little
};

// Left to right, as they stand: the order of Tab.
const TPanelButton PanelButtons[] = {
    {&TMainForm::StartBtn, 2, "시작", Qt::CTRL | Qt::Key_N, "새 게임"},
    {&TMainForm::ScoreBtn, 53, "점수", Qt::CTRL | Qt::Key_H, "점수표"},
    {&TMainForm::ExitBtn, 104, "끝", Qt::CTRL | Qt::Key_Q, "끝내기"},
    {&TMainForm::OptionBtn, 497, "옵션", Qt::Key_unknown, "옵션 (지금은 아무 일도 하지 않습니다)"},
    {&TMainForm::AboutBtn, 548, "...", Qt::Key_F1, "프로그램 정보", "프로그램 정보"},
};

QString Tooltip(const TPanelButton& description) {
  if (description.Key.key() == Qt::Key_unknown) return description.Tooltip;
  return QString("%1 (%2)").arg(description.Tooltip,
                                QKeySequence(description.Key).toString(QKeySequence::NativeText));
}

}  // namespace

void TMainForm::CreateButtons() {
  for (const TPanelButton& description : PanelButtons) {
    auto* button = new QToolButton(Panel1);
    button->setText(description.Caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);  // a click leaves the keys with the board
    button->setGeometry(description.X, ButtonTop, ButtonWidth, ButtonHeight);
    button->setToolTip(Tooltip(description));
    if (description.AccessibleName) button->setAccessibleName(description.AccessibleName);
    this->*description.Member = button;
  }
}

// Once the board exists, which comes first in the order of Tab.
void TMainForm::GiveButtonsKeys() {
  QWidget* previous = ScreenPB;
  for (const TPanelButton& description : PanelButtons) {
    QToolButton* button = this->*description.Member;
    if (description.Key.key() != Qt::Key_unknown) {
      // A shortcut of the window, so no animated press delays what the button does.
      connect(new QShortcut(description.Key, this), &QShortcut::activated, button,
              &QToolButton::click);
    }
    setTabOrder(previous, button);
    previous = button;
  }
}

// Screen readers list the panel's parts in the order of its children: left to right, as a
// player sees them.
void TMainForm::OrderPanelLeftToRight() {
  QList<QWidget*> parts = Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  std::ranges::stable_sort(parts, {}, &QWidget::x);
  for (QWidget* part : parts) part->raise();
}
