// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's buttons, described once and made from that description.
#include <QFrame>
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "ui/texts/window_texts.h"
#include "ui/window/main_form.h"
#include "ui/window/screen_pb.h"

namespace {

constexpr int ButtonTop = 4;
constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 24;

struct TPanelButton {
  QToolButton* TMainForm::*Member;
  int X;
  QKeyCombination Key;  // a shortcut of the window; none where it is Qt::Key_unknown
  TWindowTexts::TButton (*Texts)();
};

// Left to right, as they stand: the order of Tab.
const TPanelButton PanelButtons[] = {
    {&TMainForm::StartBtn, 2, Qt::CTRL | Qt::Key_N, TWindowTexts::StartButton},
    {&TMainForm::ScoreBtn, 53, Qt::CTRL | Qt::Key_H, TWindowTexts::ScoreButton},
    {&TMainForm::ExitBtn, 104, Qt::CTRL | Qt::Key_Q, TWindowTexts::ExitButton},
    {&TMainForm::OptionBtn, 497, Qt::Key_unknown, TWindowTexts::OptionButton},
    {&TMainForm::AboutBtn, 548, Qt::Key_F1, TWindowTexts::AboutButton},
};

QString Tooltip(const QString& text, QKeyCombination key) {
  if (key.key() == Qt::Key_unknown) return text;
  return QString("%1 (%2)").arg(text, QKeySequence(key).toString(QKeySequence::NativeText));
}

}  // namespace

void TMainForm::CreateButtons() {
  for (const TPanelButton& description : PanelButtons) {
    const TWindowTexts::TButton texts = description.Texts();
    auto* button = new QToolButton(Panel1);
    button->setText(texts.Caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);  // a click leaves the keys with the board
    button->setGeometry(description.X, ButtonTop, ButtonWidth, ButtonHeight);
    button->setToolTip(Tooltip(texts.Tooltip, description.Key));
    if (!texts.AccessibleName.isEmpty()) button->setAccessibleName(texts.AccessibleName);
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
