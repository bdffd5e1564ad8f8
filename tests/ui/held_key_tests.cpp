// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "scores/table/score_file.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/score_file_io.h"
#include "ui/window/screen_pb.h"

namespace {

using HeldKeyTest = MainFormFixture;

// Each event a moment after the one before, unless `sameMoment`.
void SendKey(QWidget* to, QEvent::Type type, QKeyCombination key, bool autoRepeat,
             bool sameMoment = false) {
  static quint64 time = 1000;
  const QString text = key.key() == Qt::Key_Space ? " " : key.key() == Qt::Key_Return ? "\r" : "";
  QKeyEvent event(type, key.key(), key.keyboardModifiers(), text, autoRepeat);
  event.setTimestamp(sameMoment ? time : ++time);
  QApplication::sendEvent(to, &event);
}

// Where the dialog takes its keys.
QWidget* KeyTarget(QWidget* dialog) {
  return dialog->focusWidget() ? dialog->focusWidget() : dialog;
}

QString EditText(QWidget* dialog) {
  const auto* edit = dialog->findChild<QLineEdit*>();
  return edit ? edit->text() : QString();
}

// The ways a held key repeats: Qt flags the release and the press it finds together (as on
// Wayland), or the press alone (where the X server tells repeats); or, not finding them together
// on X11, it flags neither.
const struct {
  const char* name;
  void (*repeat)(QWidget* to, QKeyCombination key);
} Repeats[] = {
    {"flagged release and press",
     [](QWidget* to, QKeyCombination key) {
       SendKey(to, QEvent::KeyRelease, key, true);
       SendKey(to, QEvent::KeyPress, key, true);
     }},
    {"flagged press",
     [](QWidget* to, QKeyCombination key) { SendKey(to, QEvent::KeyPress, key, true); }},
    {"release and press at one moment",
     [](QWidget* to, QKeyCombination key) {
       SendKey(to, QEvent::KeyRelease, key, false);
       SendKey(to, QEvent::KeyPress, key, false, true);
     }},
};

}  // namespace

// The key goes down on the board, the dialog opens under it: its auto-repeat (flagged or not),
// its release, and the auto-repeat of a key whose press the program never saw, do nothing there.
TEST_F(HeldKeyTest, AKeyHeldAsADialogOpensDoesNothingInIt) {
  const struct {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> open;  // after the key went down; returns once the dialog is closed
  } dialogs[] = {
      {"About box", [] {}, [&] { form->AboutBtn->click(); }},
      {"quit question", [] {}, [&] { form->ExitBtn->click(); }},
      {"name prompt",
       [&] {
         form->StartBtn->click();
         form->Session().ScoreList = TScoreList();  // which any score enters
         PointAtCell(5, 5);
         Tick();  // so the pair is marked anew
         PressOnTheOnlyPair();
       },
       [&] { Tick(); }},
      {"error box of the key's own press",
       [&] {
         form->StartBtn->click();
         form->Session().Board[10][5].Color = 99;  // the press's redraw fails on it
       },
       [] {}},
  };
  for (const auto& dialog : dialogs) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
      SCOPED_TRACE(std::string(dialog.name) + (key == Qt::Key_Return ? ", Return" : ", Space"));
      dialog.prepare();
      bool stayed = false;
      QString typed = "not asked";
      AnswerNextModal([&](QWidget* modal) {
        QWidget* target = KeyTarget(modal);
        for (int i = 0; i < 3; ++i) {
          SendKey(target, QEvent::KeyRelease, key, true);
          SendKey(target, QEvent::KeyPress, key, true);
        }
        // A repeat as X11 sends it, a release and a press at the same moment, not flagged.
        SendKey(target, QEvent::KeyRelease, key, false);
        SendKey(target, QEvent::KeyPress, key, false, true);
        SendKey(target, QEvent::KeyRelease, key, false);
        SendKey(target, QEvent::KeyPress, Qt::Key_Enter, true);  // held since before the start
        stayed = modal->isVisible();
        typed = EditText(modal);
        QTest::keyClick(KeyTarget(modal), Qt::Key_Escape);
      });
      QTest::keyPress(form->ScreenPB, key);
      dialog.open();
      EXPECT_TRUE(stayed);
      EXPECT_EQ(typed, "");
      EXPECT_TRUE(form->isVisible());
      form->Session().Board[10][5].Color = 0;
      form->Session().Flags.MouseClicked = false;
    }
  }
}

TEST_F(HeldKeyTest, AKeyPressedAgainInTheNamePromptActsThere) {
  SaveTable(TScoreList(), dir / ScoreFileName);  // which any score enters
  PressOnTheOnlyPair();
  QTest::keyPress(form->ScreenPB, Qt::Key_Space);
  AnswerNextModal([&](QWidget* modal) {
    QWidget* target = FocusedWidget(modal);
    SendKey(target, QEvent::KeyPress, Qt::Key_Space, true);
    SendKey(target, QEvent::KeyRelease, Qt::Key_Space, false);
    QTest::keyClicks(target, "Kim");
    SendKey(target, QEvent::KeyPress, Qt::Key_Space, false);
    SendKey(target, QEvent::KeyPress, Qt::Key_Space, true);  // its own repeat types too
    SendKey(target, QEvent::KeyRelease, Qt::Key_Space, false);
    QTest::keyClicks(target, "Lee");
    QTest::keyClick(target, Qt::Key_Return);
  });
  Tick();
  EXPECT_EQ(form->Session().ScoreList.Cells[0].Name, "Kim  Lee");
}

// Return closes the About box as it goes down; held on, it removes nothing from the board.
TEST_F(HeldKeyTest, AKeyHeldAsADialogGoesDoesNothingOnTheBoard) {
  SetBoard(kFive);
  PointAtCell(7, 4);
  Tick();
  AnswerNextModal([](QWidget* modal) { QTest::keyPress(KeyTarget(modal), Qt::Key_Return); });
  form->AboutBtn->click();
  SendKey(form->ScreenPB, QEvent::KeyPress, Qt::Key_Return, true);
  EXPECT_FALSE(form->Session().Flags.MouseClicked);
  SendKey(form->ScreenPB, QEvent::KeyRelease, Qt::Key_Return, false);
  SendKey(form->ScreenPB, QEvent::KeyPress, Qt::Key_Return, false);
  EXPECT_TRUE(form->Session().Flags.MouseClicked);
}

// Each repeat is followed by a tick, which carries out any press it left. Pressed again, the key
// removes the next group.
TEST_F(HeldKeyTest, AHeldPressKeyRemovesOneGroupWhileAHeldArrowRepeats) {
  PointAt(300, 420);  // the mouse rests on the panel, off the board
  const TPicture pairs = {"AABBCCDDAABBCCD"};
  const QKeyCombination keys[] = {Qt::Key_Space, Qt::Key_Return,
                                  Qt::KeypadModifier | Qt::Key_Enter};
  for (const auto& kind : Repeats)
    for (const QKeyCombination key : keys) {
      SCOPED_TRACE(std::string(kind.name) + ", key " + std::to_string(key.toCombined()));
      SetBoard(pairs);
      form->Session().RunningScore = 0;
      QTest::keyClick(form->ScreenPB, Qt::Key_Left);  // the keys take over at the bottom left
      Tick();
      SendKey(form->ScreenPB, QEvent::KeyPress, key, false);
      Tick();
      ASSERT_EQ(Score(), 4);
      for (int i = 0; i < 3; ++i) {
        kind.repeat(form->ScreenPB, key);
        Tick();
      }
      EXPECT_EQ(Score(), 4);
      SendKey(form->ScreenPB, QEvent::KeyRelease, key, false);
      SendKey(form->ScreenPB, QEvent::KeyPress, key, false);
      Tick();
      EXPECT_EQ(Score(), 8);
      SendKey(form->ScreenPB, QEvent::KeyRelease, key, false);
    }

  SetBoard({"ABABABABABABABA"});
  QTest::keyClick(form->ScreenPB, Qt::Key_Left);
  SendKey(form->ScreenPB, QEvent::KeyPress, Qt::Key_Right, false);
  for (const auto& kind : Repeats) kind.repeat(form->ScreenPB, Qt::Key_Right);
  Tick();
  EXPECT_EQ(form->Session().Flags.LastCol, 1 + int(std::size(Repeats)));
}
