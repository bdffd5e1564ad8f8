// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "tests/support/main_form_fixture.h"

namespace {

using TimerTest = MainFormFixture;

// sendEvent delivers before it returns, so the timer can be checked right after the call, and the
// event may live on the stack.
void SwitchWindowActivation(QWidget& window, bool active) {
  QEvent event(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
  QApplication::sendEvent(&window, &event);
}

// Only the signal is raised; the application's own state stays as it was, so receivers learn the
// new state from the argument alone.
void SwitchApplicationActivation(bool active) {
  emit qApp->applicationStateChanged(active ? Qt::ApplicationActive : Qt::ApplicationInactive);
}

// The label that shows `text`, or null.
const QLabel* LabelShowing(const QWidget& dialog, const QString& text) {
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

}  // namespace

TEST_F(TimerTest, TheTimerFollowsTheActivationOfTheWindowAndOfTheApplication) {
  const std::pair<const char*, std::function<void(bool)>> sources[] = {
      {"window", [&](bool active) { SwitchWindowActivation(*form, active); }},
      {"application", SwitchApplicationActivation},
  };
  for (const auto& [name, switchActivation] : sources) {
    SCOPED_TRACE(name);
    form->Timer->start();
    switchActivation(false);
    EXPECT_FALSE(form->Timer->isActive());
    switchActivation(true);
    EXPECT_TRUE(form->Timer->isActive());
    EXPECT_EQ(form->Timer->interval(), 70);
  }
}

// Yes to the quit question: the window is going, and an activation that still comes to it (the
// desktop hands it back the focus the question had) runs no tick.
TEST_F(TimerTest, OnceTheCloseWentAheadNoActivationStartsTheTimer) {
  form->Timer->start();
  AnswerNextModal(
      [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
  form->ExitBtn->click();
  ASSERT_FALSE(form->isVisible());
  SwitchWindowActivation(*form, true);
  SwitchApplicationActivation(true);
  EXPECT_FALSE(form->Timer->isActive());
}

// Each modal dialog on its normal path: the timer is off while it is up, also after the window
// and the application lose and regain activation under it, and on again once it is closed.
TEST_F(TimerTest, NoTickRunsUnderADialogWhateverTheActivationAndTheTimerRunsAgainAfter) {
  const struct {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> open;  // returns once the dialog is closed
    std::function<void(QWidget*)> close;
  } dialogs[] = {
      {"About box", [] {}, [&] { form->AboutBtn->click(); },
       [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }},
      {"quit question", [] {}, [&] { form->ExitBtn->click(); },
       [](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); }},
      {"name prompt", [&] { PressOnTheOnlyPair(); }, [&] { Tick(); },
       [](QWidget* prompt) { QTest::keyClick(prompt, Qt::Key_Escape); }},
      {"error box of a press",
       [&] {
         form->StartBtn->click();
         form->Session().Board[10][5].Color = 99;  // the press's redraw fails on it
       },
       [&] { Press(); },
       [&](QWidget* box) {
         EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text().toStdString(),
                   "no tile for colour 99, frame 0");
         form->Session().Board[10][5].Color = 0;
         box->close();
       }},
      {"error box of a tick",
       [&] {
         form->StartBtn->click();
         PointAtCell(7, 3);
         Tick();
         form->Session().Board[7][3].Color =
             99;  // marked, so the next tick's animation fails on it
       },
       [&] { ASSERT_TRUE(WaitedFor("the error box", [&] { return !modalWatch->isActive(); })); },
       [&](QWidget* box) {
         EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text().toStdString(),
                   "no tile for colour 99, frame 2");
         form->Session().Board[7][3].Color = 0;
         box->close();
       }},
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    dialog.prepare();
    form->Timer->start();
    std::vector<bool> runningUnderIt;
    AnswerNextModal([&](QWidget* modal) {
      runningUnderIt.push_back(form->Timer->isActive());
      SwitchWindowActivation(*form, false);
      SwitchWindowActivation(*form, true);
      runningUnderIt.push_back(form->Timer->isActive());
      SwitchApplicationActivation(false);
      SwitchApplicationActivation(true);
      runningUnderIt.push_back(form->Timer->isActive());
      dialog.close(modal);
    });
    dialog.open();
    EXPECT_EQ(runningUnderIt, std::vector<bool>(3, false));
    EXPECT_TRUE(form->Timer->isActive());
    form->Timer->stop();
  }
}

// An error can come while the timer is off, such as in a paint while the application is
// inactive; its box must not turn the timer on.
TEST_F(TimerTest, AnErrorBoxLeavesAStoppedTimerOff) {
  form->Session().Board[10][5].Color = 99;  // the press's redraw fails on it
  form->Timer->stop();
  bool boxShown = false;
  AnswerNextModal([&](QWidget* box) {
    boxShown = true;
    form->Session().Board[10][5].Color = 0;
    box->close();
  });
  Press();
  EXPECT_TRUE(boxShown);
  EXPECT_FALSE(form->Timer->isActive());
}

TEST_F(TimerTest, TheQuitQuestionAndTheNamePromptAreFixedAndInTheWindowsFont) {
  const struct {
    const char* name;
    std::function<void()> open;
    const char* text;
  } dialogs[] = {
      {"quit question", [&] { form->ExitBtn->click(); }, "정말 끝내시려우..?"},
      {"name prompt",
       [&] {
         PressOnTheOnlyPair();
         Tick();
       },
       "고득점입니다. 이름을 입력하세요"},
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    QFont font;
    QSize smallest, largest;
    AnswerNextModal([&](QWidget* modal) {
      if (const QLabel* label = LabelShowing(*modal, dialog.text)) font = label->font();
      smallest = modal->minimumSize();
      largest = modal->maximumSize();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    dialog.open();
    EXPECT_EQ(font.families().value(0), "굴림");
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(smallest, largest);
  }
}
