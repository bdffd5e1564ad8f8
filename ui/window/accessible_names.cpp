// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers find: the window as a frame, the board as a table of its positions, the
// news as a notification, and names and descriptions; the running score names itself as it
// changes.
#include <QAccessibleWidget>
#include <QLabel>

#include "ui/access/accessible_board.h"
#include "ui/access/board_narration.h"
#include "ui/texts/window_texts.h"
#include "ui/window/main_form.h"
#include "ui/window/screen_pb.h"

namespace {

QAccessibleInterface* MainFormParts(const QString& className, QObject* object) {
  if (className == "TMainForm")
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  if (className == "TScreenPB") {
    auto* boardArea = static_cast<QWidget*>(object);
    if (const auto* form = qobject_cast<const TMainForm*>(boardArea->window()))
      return new TAccessibleBoard(boardArea, form->Narration());
  }
  if (className == "QWidget" && object->objectName() == TBoardNarration::NotificationName)
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  return nullptr;
}

}  // namespace

void TMainForm::InstallAccessibleParts() { QAccessible::installFactory(MainFormParts); }

void TMainForm::NameForScreenReaders() {
  narration_.Attach(*ScreenPB, *this);
  ScreenPB->setAccessibleName(TWindowTexts::BoardName());
  ScoreLabel->setAccessibleDescription(TWindowTexts::ScoreDescription());
  // The buttons are named by their captions and described by their tooltips.
}
