// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <utility>
#include <vector>

#include "main_form_fixture.h"
#include "scores/table/score_file.h"
#include "tests/support/score_file_io.h"
#include "ui/board_narration.h"
#include "ui/screen_pb.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader finds in the window. The off-screen platform has no accessibility bus,
// so no event is sent here: what the reader hears of them, the end-to-end test checks.
class ScreenReaderTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    PointAt(300, 420);  // the mouse rests on the panel, off the board
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Timer->stop();
  }

  QString BoardDescription() const {
    return Accessible(form->ScreenPB)->text(QAccessible::Description);
  }

  // The focused cell's name and description.
  QString Focused() const {
    const QAccessibleInterface* cell = Accessible(form->ScreenPB)->focusChild();
    if (!cell || !cell->state().focused) return "no focused cell";
    return cell->text(QAccessible::Name) + " | " + cell->text(QAccessible::Description);
  }

  QAccessibleTableInterface* Table() const { return Accessible(form->ScreenPB)->tableInterface(); }
};

TEST_F(ScreenReaderTest, TheWindowIsAFrameWithThePanelInVisualOrder) {
  QAccessibleInterface* window = Accessible(form.get());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), form->windowTitle());

  QAccessibleInterface* panel = Accessible(form->Panel1);
  QStringList parts;
  for (int i = 0; i < panel->childCount(); ++i) {
    const QAccessibleInterface* part = panel->child(i);
    if (part->role() == QAccessible::Button || part->role() == QAccessible::StaticText)
      parts << part->text(QAccessible::Name);
  }
  EXPECT_EQ(parts, QStringList({"시작", "점수", "끝", "점수 0", "옵션", "프로그램 정보"}));
  const std::pair<QToolButton*, const char*> descriptions[] = {
      {form->StartBtn, "새 게임 (Ctrl+N)"},
      {form->ScoreBtn, "점수표 (Ctrl+H)"},
      {form->ExitBtn, "끝내기 (Ctrl+Q)"},
      {form->OptionBtn, "옵션 (지금은 아무 일도 하지 않습니다)"},
      {form->AboutBtn, "프로그램 정보 (F1)"},
  };
  for (const auto& [button, description] : descriptions)
    EXPECT_EQ(Accessible(button)->text(QAccessible::Description), description) << description;
}

TEST_F(ScreenReaderTest, TheBoardIsATableOfLooksAndGroupSizes) {
  SetBoard(kGapped);
  QAccessibleInterface* board = Accessible(form->ScreenPB);
  ASSERT_NE(Table(), nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(Table()->rowCount(), 10);
  EXPECT_EQ(Table()->columnCount(), 15);
  EXPECT_EQ(board->childCount(), 150);

  const struct {
    int row, col;
    const char* name;
    const char* description;
  } cells[] = {
      {9, 0, "빨간 동그라미", "이어진 돌 2개"},
      {9, 1, "파란 네모", "이어진 돌 1개"},
      {7, 3, "노란 마름모", "이어진 돌 3개"},
      {9, 4, "파란 네모", "이어진 돌 1개"},
      {9, 2, "빈 칸", ""},
      {0, 14, "빈 칸", ""},
  };
  for (const auto& c : cells) {
    QAccessibleInterface* cell = Table()->cellAt(c.row, c.col);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), c.name) << c.row << "," << c.col;
    EXPECT_EQ(cell->text(QAccessible::Description), c.description) << c.row << "," << c.col;
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.col);
    EXPECT_EQ(board->child(board->indexOfChild(cell)), cell);
    EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  }
  QStringList looks;
  for (int color = 0; color < SheetColors; ++color) looks << TBoardNarration::LookName(color);
  EXPECT_EQ(looks.size(), QSet<QString>(looks.begin(), looks.end()).size());
}

TEST_F(ScreenReaderTest, TheKeyboardPositionIsTheFocusedCell) {
  SetBoard(kGapped);
  std::vector<QString> focused;
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}) {
    QTest::keyClick(form->ScreenPB, key);
    Tick();
    focused.push_back(Focused());
  }
  EXPECT_EQ(focused,
            std::vector<QString>({"파란 네모 | 이어진 돌 1개", "노란 마름모 | 이어진 돌 3개",
                                  "파란 네모 | 이어진 돌 1개", "노란 마름모 | 이어진 돌 3개"}));
  EXPECT_EQ(Accessible(form->ScreenPB)->focusChild(), Table()->cellAt(8, 3));
  EXPECT_FALSE(Table()->cellAt(9, 3)->state().focused);
  form->StartBtn->setFocus();
  EXPECT_EQ(Focused(), "no focused cell");
}

TEST_F(ScreenReaderTest, TheBoardTellsOfRemovalsTheEndAndTheTable) {
  EXPECT_TRUE(BoardDescription().contains("화살표"));
  SetBoard(kFive);
  for (int i = 0; i < 7; ++i) QTest::keyClick(form->ScreenPB, Qt::Key_Right);
  for (int i = 0; i < 5; ++i) QTest::keyClick(form->ScreenPB, Qt::Key_Up);
  Tick();
  ASSERT_EQ(form->Board.CountMarked(), 5);
  QTest::keyClick(form->ScreenPB, Qt::Key_Space);
  Tick();
  EXPECT_EQ(BoardDescription(), "돌 5개를 없애 25점.");

  SaveTable(TScoreList(), dir / ScoreFileName);  // the table the entry goes into
  form->ScoreLabel->setText("0");
  QString duringPrompt, promptName;
  AnswerNextModal([&](QWidget* modal) {
    QWidget* target = FocusedWidget(modal);
    duringPrompt = BoardDescription();
    promptName = Accessible(modal->findChild<QLineEdit*>())->text(QAccessible::Name);
    QTest::keyClicks(target, "Kim");
    QTest::keyClick(target, Qt::Key_Return);
  });
  PressOnTheOnlyPair();
  Tick();
  EXPECT_EQ(duringPrompt,
            "돌 2개를 없애 4점. 판을 다 비웠습니다. 보너스 1000점. 게임 끝, 점수 1004.");
  EXPECT_EQ(promptName, "고득점입니다. 이름을 입력하세요");
  const QString table = BoardDescription();
  EXPECT_TRUE(table.startsWith("점수표: 1위 \u2068Kim\u2069 1004점, 2위 이름 없음 0점,"))
      << table.toStdString();
  EXPECT_TRUE(table.endsWith("10위 이름 없음 0점.")) << table.toStdString();

  form->StartBtn->click();
  EXPECT_EQ(BoardDescription(), TBoardNarration::NewGame());
  form->ScoreBtn->click();
  EXPECT_EQ(BoardDescription(), table);
}

}  // namespace
