// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/main_form_fixture.h"
#include "ui/window/screen_pb.h"

namespace {

class KeyboardPlayTest : public MainFormFixture {
 protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    PointAt(300, 420);  // the mouse rests on the panel, off the board
  }

  // A key on the board, then a tick, as the timer would run one.
  void KeyAndTick(QKeyCombination key) {
    QTest::keyClick(form->ScreenPB, key.key(), key.keyboardModifiers());
    Tick();
  }

  void Keys(std::initializer_list<Qt::Key> keys) {
    for (const Qt::Key key : keys) KeyAndTick(key);
  }

  // On a full board: to the bottom left, then up and right.
  void MoveTo(int col, int row) {
    for (int i = 0; i < BoardWidth; ++i) QTest::keyClick(form->ScreenPB, Qt::Key_Left);
    for (int i = 0; i < BoardHeight; ++i) QTest::keyClick(form->ScreenPB, Qt::Key_Down);
    Tick();  // so the tick at the end comes to a new position
    for (int i = 0; i < BoardHeight - 1 - row; ++i) QTest::keyClick(form->ScreenPB, Qt::Key_Up);
    for (int i = 0; i < col; ++i) QTest::keyClick(form->ScreenPB, Qt::Key_Right);
    Tick();
  }

  // Shortcuts reach only the active window.
  void Activate() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Timer->stop();
  }

  std::pair<int, int> Last() const {
    return {form->Session().Flags.LastCol, form->Session().Flags.LastRow};
  }

  int Stones() const {
    int count = 0;
    for (int col = 0; col < BoardWidth; ++col)
      for (int row = 0; row < BoardHeight; ++row)
        count += form->Session().Board[col][row].HasStone();
    return count;
  }
};

// The keypad's arrows as the others.
TEST_F(KeyboardPlayTest, ArrowsMoveToAnotherGroupOverStonesAndStayWhereNoneLiesThatWay) {
  const struct {
    Qt::Key key;
    std::pair<int, int> at;
    int marked;
  } steps[] = {
      {Qt::Key_Left, {0, 9}, 2},   // starts at the bottom left, where it stays
      {Qt::Key_Down, {0, 9}, 2},   //
      {Qt::Key_Right, {1, 9}, 1},  //
      {Qt::Key_Right, {3, 9}, 3},  // over the empty column
      {Qt::Key_Right, {4, 9}, 1},  //
      {Qt::Key_Right, {4, 9}, 1},  // nothing further right
      {Qt::Key_Up, {3, 8}, 3},     // the next row up that holds a stone
      {Qt::Key_Up, {3, 8}, 3},     // above lies only its own group
      {Qt::Key_Left, {1, 9}, 1},   // the nearest column that way, its closest stone
      {Qt::Key_Left, {0, 9}, 2},   //
  };
  for (const Qt::KeyboardModifier pad : {Qt::NoModifier, Qt::KeypadModifier}) {
    SCOPED_TRACE(pad == Qt::KeypadModifier ? "keypad" : "arrow keys");
    SetBoard(kGapped);
    for (const auto& step : steps) {
      KeyAndTick(pad | step.key);
      EXPECT_EQ(Last(), step.at) << "key " << step.key;
      EXPECT_EQ(form->Session().Board.CountMarked(), step.marked) << "key " << step.key;
    }
  }
}

TEST_F(KeyboardPlayTest, TheTickMarksAndAnimatesTheGroupAtTheKeyboardPosition) {
  SetBoard(kFive);
  MoveTo(5, 3);
  EXPECT_EQ(form->Session().Board.CountMarked(), 1);
  KeyAndTick(Qt::Key_Right);
  EXPECT_EQ(Last(), std::pair(6, 3));
  EXPECT_EQ(form->Session().Board.CountMarked(), 5);
  EXPECT_EQ(form->Session().Board[8][4].Frame, 1);
  const TBoard before = form->Session().Board;
  Tick();
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const TCell& cell = form->Session().Board[col][row];
      EXPECT_EQ(cell.Frame, before[col][row].Frame + (cell.Selected ? 1 : 0)) << col << "," << row;
      EXPECT_TRUE(ShowsTileAt(col, row)) << col << "," << row;
    }
}

TEST_F(KeyboardPlayTest, SpaceReturnAndTheKeypadsEnterRemoveTheGroupAndScoreIt) {
  for (const QKeyCombination key : {QKeyCombination(Qt::Key_Space), QKeyCombination(Qt::Key_Return),
                                    Qt::KeypadModifier | Qt::Key_Enter}) {
    SCOPED_TRACE(key.toCombined());
    SetBoard(kFive);
    form->Session().RunningScore = 0;
    MoveTo(7, 4);
    QTest::keyClick(form->ScreenPB, key.key(), key.keyboardModifiers());
    EXPECT_TRUE(form->Session().Flags.MouseClicked);
    Tick();
    EXPECT_FALSE(form->Session().Flags.MouseClicked);
    EXPECT_EQ(Score(), 25);
    EXPECT_EQ(Stones(), 150 - 5);
  }
}

// An arrow and Space before the next tick: the press acts on the group the arrow moved to.
TEST_F(KeyboardPlayTest, SpaceRightAfterAnArrowRemovesTheGroupMovedTo) {
  const TPicture board = {"BAAB..........."};
  const struct {
    std::initializer_list<Qt::Key> ticked;  // each followed by a tick
    Qt::Key arrow;
    int score;
  } cases[] = {
      {{}, Qt::Key_Right, 4},               // from the lone stone onto the pair
      {{Qt::Key_Right}, Qt::Key_Right, 0},  // from the pair onto a lone stone
  };
  for (const auto& c : cases) {
    SetBoard(board);
    form->Session().RunningScore = 0;
    Keys({Qt::Key_Left});
    Keys(c.ticked);
    QTest::keyClick(form->ScreenPB, c.arrow);
    KeyAndTick(Qt::Key_Space);
    EXPECT_EQ(Score(), c.score) << "after " << c.ticked.size() << " moves";
  }
}

TEST_F(KeyboardPlayTest, AfterARemovalAnEmptiedPositionMovesToTheNearestStone) {
  SetBoard({"B..............", "BAAB..........."});
  Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Left});  // the pair's right stone, from the right
  ASSERT_EQ(Last(), std::pair(2, 9));
  KeyAndTick(Qt::Key_Space);
  EXPECT_EQ(Score(), 4);
  Tick();
  EXPECT_EQ(Last(), std::pair(1, 9));  // the closed-up column's stone, not the empty (2, 9)
  EXPECT_EQ(form->Session().Board.CountMarked(), 3);
}

TEST_F(KeyboardPlayTest, AfterANewGameTheStoneAtTheKeyboardPositionIsMarkedAtTheNextTick) {
  SetBoard(kFive);
  MoveTo(7, 4);
  ASSERT_EQ(form->Session().Board.CountMarked(), 5);
  form->StartBtn->click();
  EXPECT_EQ(form->Session().Board.CountMarked(), 0);
  Tick();
  EXPECT_EQ(Last(), std::pair(7, 4));
  EXPECT_TRUE(form->Session().Board[7][4].Selected);
  TBoard group = form->Session().Board;
  group.ClearMarks();
  group.MarkGroup(7, 4);
  EXPECT_EQ(form->Session().Board.CountMarked(), group.CountMarked());
}

// A press left from the last game (mostly one made under the table) finds nothing marked after
// the new deal, whether the keys or the mouse point, and removes nothing; a press made after the
// deal removes the group the keys rest on. The new board has a pair at the bottom left, where
// the keyboard and the mouse point.
TEST_F(KeyboardPlayTest, APressLeftFromTheLastGameRemovesNothingInTheNext) {
  const TPicture twoPairs = {"AABB..........."};
  const auto keysTakeOver = [this] {
    SetBoard(kFive);
    KeyAndTick(Qt::Key_Left);
  };
  const auto clickUnderTheTable = [this] {
    SetBoard(kFive);
    PointAtCell(0, 9);
    Tick();
    form->ScoreBtn->click();
    Press();
    Tick();
  };
  const auto press = [this] { QTest::keyClick(form->ScreenPB, Qt::Key_Space); };
  const struct {
    const char* name;
    std::function<void()> before;  // the last game, up to the new deal
    std::function<void()> after;   // between the new deal and the tick
    int score;
  } cases[] = {
      {"Space under the table of the Score button",
       [&] {
         keysTakeOver();
         form->ScoreBtn->click();
         press();
         Tick();
       },
       [] {}, 0},
      {"Space under the table at the end of a game",
       [&] {
         SetBoard(kOnlyAPair);
         KeyAndTick(Qt::Key_Left);
         KeyAndTick(Qt::Key_Space);
         ASSERT_TRUE(form->Session().Flags.ShowingScores);
         press();
         Tick();
       },
       [] {}, 0},
      {"Space, then the table before the tick",
       [&] {
         keysTakeOver();
         press();
         form->ScoreBtn->click();
       },
       [] {}, 0},
      {"Space, then a new deal before the tick",
       [&] {
         keysTakeOver();
         press();
       },
       [] {}, 0},
      {"a click under the table, then the keys", clickUnderTheTable,
       [this] { QTest::keyClick(form->ScreenPB, Qt::Key_Down); }, 0},
      {"a click under the table", clickUnderTheTable, [] {}, 0},
      {"Space under the table, and again after the deal",
       [&] {
         keysTakeOver();
         form->ScoreBtn->click();
         press();
       },
       press, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartForm();
    form->Session().ScoreList.Cells[9].Score = 100000;  // no name to ask for
    PointAt(300, 420);
    c.before();
    form->StartBtn->click();
    SetBoard(twoPairs);
    c.after();
    Tick();
    EXPECT_FALSE(form->Session().Flags.MouseClicked);
    EXPECT_FALSE(form->Session().Flags.ShowingScores);
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(Stones(), c.score == 0 ? 4 : 2);
    EXPECT_EQ(form->Session().Board.CountMarked(), 2) << "the group now pointed at";
  }
}

TEST_F(KeyboardPlayTest, TheMouseTakesOverWhenItMovesOverTheBoard) {
  SetBoard(kFive);
  PointAtCell(10, 5);
  Tick();
  KeyAndTick(Qt::Key_Right);  // from the stone the mouse marked
  EXPECT_EQ(Last(), std::pair(11, 5));

  // A move event where the mouse rests, as after a window above the board went, is no move.
  const QPoint rest = form->ScreenPB->mapFromGlobal(QCursor::pos());
  QMouseEvent still(QEvent::MouseMove, rest, QCursor::pos(), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(form->ScreenPB, &still);
  Tick();
  EXPECT_EQ(Last(), std::pair(11, 5));

  PointAtCell(3, 3);
  Tick();
  EXPECT_EQ(Last(), std::pair(3, 3));
  PointAt(300, 420);
  Tick();
  EXPECT_EQ(Last(), std::pair(3, 3));  // off the board the mouse still has the pointer
}

TEST_F(KeyboardPlayTest, TheShortcutsPressTheButtons) {
  Activate();
  SetBoard(kGapped);

  QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(form->Session().Flags.ShowingScores);
  QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(form->Session().Flags.ShowingScores);
  EXPECT_EQ(Stones(), 150);  // a fresh deal

  QString caption;
  AnswerNextModal([&caption](QWidget* modal) {
    caption = modal->windowTitle();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  QTest::keyClick(form.get(), Qt::Key_F1);
  EXPECT_EQ(caption, "Orimdal");
  Activate();

  QString question;
  AnswerNextModal([&question](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    question = box->text();
    box->button(QMessageBox::No)->click();
  });
  QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(question, "정말 끝내시려우..?");
  EXPECT_TRUE(form->isVisible());

  const std::pair<QToolButton*, const char*> keys[] = {{form->StartBtn, "Ctrl+N"},
                                                       {form->ScoreBtn, "Ctrl+H"},
                                                       {form->ExitBtn, "Ctrl+Q"},
                                                       {form->AboutBtn, "F1"}};
  for (const auto& [button, key] : keys) EXPECT_TRUE(button->toolTip().contains(key)) << key;
}

TEST_F(KeyboardPlayTest, TabGoesFromTheBoardAlongTheButtonsAndAClickLeavesTheKeysOnTheBoard) {
  Activate();
  EXPECT_EQ(QApplication::focusWidget(), form->ScreenPB);
  for (QWidget* next :
       std::initializer_list<QWidget*>{form->StartBtn, form->ScoreBtn, form->ExitBtn,
                                       form->OptionBtn, form->AboutBtn, form->ScreenPB}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form->ScoreBtn);
  QTest::keyClick(form->ScoreBtn, Qt::Key_Space);
  EXPECT_TRUE(form->Session().Flags.ShowingScores);

  form->ScreenPB->setFocus();
  QTest::mouseClick(form->StartBtn, Qt::LeftButton);
  EXPECT_FALSE(form->Session().Flags.ShowingScores);
  EXPECT_EQ(QApplication::focusWidget(), form->ScreenPB);
}

QString AccessibleText(QWidget* widget, QAccessible::Text text) {
  return QAccessible::queryAccessibleInterface(widget)->text(text);
}

TEST_F(KeyboardPlayTest, ScreenReadersFindNamesAndDescriptionsAndTheScoreNamesItself) {
  EXPECT_EQ(AccessibleText(form->ScreenPB, QAccessible::Name), "게임판");
  EXPECT_TRUE(AccessibleText(form->ScreenPB, QAccessible::Description).contains("화살표"));
  EXPECT_EQ(AccessibleText(form->StartBtn, QAccessible::Name), "시작");
  EXPECT_TRUE(AccessibleText(form->StartBtn, QAccessible::Description).contains("Ctrl+N"));
  EXPECT_EQ(AccessibleText(form->AboutBtn, QAccessible::Name), "프로그램 정보");
  EXPECT_TRUE(AccessibleText(form->AboutBtn, QAccessible::Description).contains("F1"));
  EXPECT_FALSE(AccessibleText(form->OptionBtn, QAccessible::Description).isEmpty());
  EXPECT_EQ(AccessibleText(form->ScoreLabel, QAccessible::Name), "점수 0");
  EXPECT_FALSE(AccessibleText(form->ScoreLabel, QAccessible::Description).isEmpty());

  // The score display names the score, so a change of it is a change of its name.
  SetBoard(kFive);
  MoveTo(7, 4);
  KeyAndTick(Qt::Key_Space);
  EXPECT_EQ(AccessibleText(form->ScoreLabel, QAccessible::Name), "점수 25");
  form->StartBtn->click();
  EXPECT_EQ(AccessibleText(form->ScoreLabel, QAccessible::Name), "점수 0");
}

// A press that removes nothing has no news: what was told last stays the news.
TEST_F(KeyboardPlayTest, APressThatRemovesNothingLeavesWhatTheBoardTells) {
  SetBoard({"AABCDD........."});
  Keys({Qt::Key_Left, Qt::Key_Space});  // the pair goes, and the keys rest on a lone stone
  const QString told = form->Narration().News();
  ASSERT_TRUE(told.contains("4점")) << told.toStdString();
  const struct {
    const char* name;
    std::function<void()> press;  // on a lone stone
  } presses[] = {
      {"Space", [this] { KeyAndTick(Qt::Key_Space); }},
      {"a click",
       [this] {
         PointAtCell(1, 9);
         Tick();
         Press();
         Tick();
       }},
  };
  for (const auto& press : presses) {
    press.press();
    EXPECT_EQ(Stones(), 4) << press.name;
    EXPECT_EQ(form->Narration().News().toStdString(), told.toStdString()) << press.name;
  }
}

}  // namespace
