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

#include "scores/table/score_file.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/score_file_io.h"
#include "ui/access/board_narration.h"
#include "ui/texts/narration_texts.h"
#include "ui/window/screen_pb.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader finds in the window. The off-screen platform has no accessibility bus,
// so no event is sent here: which are sent and what Orca says of them, the end-to-end tests
// check.
class ScreenReaderTest : public MainFormFixture {
 protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    PointAt(300, 420);  // the mouse rests on the panel, off the board
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Timer->stop();
  }

  // As text, so that a failure shows it.
  std::string News() const { return form->Narration().News().toStdString(); }
  void KeyAndTick(Qt::Key key) {
    QTest::keyClick(form->ScreenPB, key);
    Tick();
  }
  // The notification that told the news last.
  const QAccessibleInterface* LastNotification() const {
    const QAccessibleInterface* window = Accessible(form.get());
    const QAccessibleInterface* last = nullptr;
    for (int i = 0; i < window->childCount(); ++i)
      if (window->child(i)->role() == QAccessible::Notification) last = window->child(i);
    return last;
  }
  // The notifications that told `news`.
  int NotificationsTelling(const QString& news) const {
    const QAccessibleInterface* window = Accessible(form.get());
    int count = 0;
    for (int i = 0; i < window->childCount(); ++i)
      if (window->child(i)->role() == QAccessible::Notification &&
          window->child(i)->text(QAccessible::Name) == news)
        ++count;
    return count;
  }
  // The names of all cells, row by row.
  QStringList CellNames() const {
    QStringList names;
    for (int i = 0; i < 150; ++i)
      names << Accessible(form->ScreenPB)->child(i)->text(QAccessible::Name);
    return names;
  }

  // The focused cell's name and description.
  std::string Focused() const {
    const QAccessibleInterface* cell = Accessible(form->ScreenPB)->focusChild();
    if (!cell || !cell->state().focused) return "no focused cell";
    return (cell->text(QAccessible::Name) + " | " + cell->text(QAccessible::Description))
        .toStdString();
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

TEST_F(ScreenReaderTest, TheBoardIsATableOfLooksGroupSizesAndPlaces) {
  SetBoard(kGapped);
  QAccessibleInterface* board = Accessible(form->ScreenPB);
  ASSERT_NE(Table(), nullptr);
  // Not a table's role: a reader would read a whole row at every move up or down.
  EXPECT_EQ(board->role(), QAccessible::Pane);
  EXPECT_EQ(board->text(QAccessible::Name), "게임판");
  EXPECT_TRUE(board->text(QAccessible::Description).contains("화살표"));
  EXPECT_EQ(Table()->rowCount(), 10);
  EXPECT_EQ(Table()->columnCount(), 15);
  EXPECT_EQ(board->childCount(), 150);

  const struct {
    int row, col;
    const char* name;
    const char* description;
  } cells[] = {
      {9, 0, "빨간 동그라미, 이어진 돌 2개", "10행 1열"},
      {9, 1, "파란 네모, 이어진 돌 1개", "10행 2열"},
      {7, 3, "노란 마름모, 이어진 돌 3개", "8행 4열"},
      {9, 4, "파란 네모, 이어진 돌 1개", "10행 5열"},
      {9, 2, "빈 칸", "10행 3열"},
      {0, 14, "빈 칸", "1행 15열"},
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
  std::vector<std::string> focused;
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}) {
    KeyAndTick(key);
    focused.push_back(Focused());
  }
  EXPECT_EQ(focused,
            std::vector<std::string>(
                {"파란 네모, 이어진 돌 1개 | 10행 2열", "노란 마름모, 이어진 돌 3개 | 10행 4열",
                 "파란 네모, 이어진 돌 1개 | 10행 5열", "노란 마름모, 이어진 돌 3개 | 9행 4열"}));
  EXPECT_EQ(Accessible(form->ScreenPB)->focusChild(), Table()->cellAt(8, 3));
  EXPECT_FALSE(Table()->cellAt(9, 3)->state().focused);
  form->StartBtn->setFocus();
  EXPECT_EQ(Focused(), "no focused cell");
}

// The news of a removal names the focused cell when the focus stays on it: a reader does not
// tell the same focus again.
TEST_F(ScreenReaderTest, ARemovalIsToldAsANotificationNamingTheCellWhereTheFocusStays) {
  SetBoard(kFive);
  for (int i = 0; i < 7; ++i) QTest::keyClick(form->ScreenPB, Qt::Key_Right);
  for (int i = 0; i < 5; ++i) QTest::keyClick(form->ScreenPB, Qt::Key_Up);
  Tick();
  ASSERT_EQ(form->Session().Board.CountMarked(), 5);
  KeyAndTick(Qt::Key_Space);
  EXPECT_EQ(Focused(), "초록 세모, 이어진 돌 3개 | 5행 8열");
  const std::string first = "돌 5개를 없애 25점. 점수 25. 초록 세모, 이어진 돌 3개. 5행 8열.";
  EXPECT_EQ(News(), first);
  const QAccessibleInterface* shown = LastNotification();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(QAccessible::Name).toStdString(), first);

  // Each piece of news is a notification of its own: a reader that comes to the first late
  // still reads what it told.
  KeyAndTick(Qt::Key_Space);
  EXPECT_EQ(News(), "돌 3개를 없애 9점. 점수 34. 노란 마름모, 이어진 돌 4개. 5행 8열.");
  EXPECT_NE(LastNotification(), shown);
  EXPECT_EQ(shown->text(QAccessible::Name).toStdString(), first);
}

// A player who starts the game hears how to play before the first move, once, however often the
// window comes back; the news after it is told on its own.
TEST_F(ScreenReaderTest, TheFirstDealIsToldOnceTheWindowIsActiveAndOnlyOnce) {
  const QString start = TNarrationTexts::NewGame();
  EXPECT_EQ(News(), start.toStdString());
  EXPECT_EQ(LastNotification()->text(QAccessible::Name), start);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QApplication::processEvents();
  EXPECT_EQ(NotificationsTelling(start), 1);

  QTest::keyClick(form->ScreenPB, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(News().rfind("점수표를 보아 게임 끝, 점수 0.", 0), 0u) << News();
  EXPECT_EQ(NotificationsTelling(start), 1);
}

TEST_F(ScreenReaderTest, TheMarkOfTheMouseIsTheFocusedCell) {
  SetBoard(kFive);
  PointAtCell(7, 4);
  Tick();
  EXPECT_EQ(Focused(), "빨간 동그라미, 이어진 돌 5개 | 5행 8열");
  PointAtCell(2, 2);
  Tick();
  EXPECT_EQ(Focused(), "파란 네모, 이어진 돌 1개 | 3행 3열");
  // The keys go on from the stone the mouse marked.
  KeyAndTick(Qt::Key_Right);
  EXPECT_EQ(Focused(), "노란 마름모, 이어진 돌 1개 | 3행 4열");
}

TEST_F(ScreenReaderTest, TheScoresShownInTheMiddleOfAGameEndItAndOfferNoGroups) {
  SetBoard(kFive);
  form->Session().RunningScore = 37;
  QTest::keyClick(form->ScreenPB, Qt::Key_H, Qt::ControlModifier);
  const std::string table = TBoardNarration::ScoreTable(form->Session().ScoreList).toStdString();
  // The news ends with the focused cell, which offers no group now.
  const std::string cell = " 파란 네모. 10행 1열.";
  EXPECT_EQ(News(), "점수표를 보아 게임 끝, 점수 37. 새 게임은 시작(Ctrl+N). " + table + cell);
  for (const QString& name : CellNames())
    EXPECT_FALSE(name.contains("이어진")) << name.toStdString();
  QTest::keyClick(form->ScreenPB, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(News(), table + cell) << "the game ended already";
  QTest::keyClick(form->ScreenPB, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(CellNames().join("").contains("이어진 돌"));
}

TEST_F(ScreenReaderTest, TheEndIsToldWithThePromptAndTheTableOnceTheWindowIsBack) {
  EXPECT_TRUE(Accessible(form->ScreenPB)->text(QAccessible::Description).contains("화살표"));
  SaveTable(TScoreList(), dir / ScoreFileName);  // the table the entry goes into
  form->Session().RunningScore = 0;
  QString promptName, promptNews;
  const QAccessibleInterface* shownBefore = LastNotification();
  const QAccessibleInterface* shownDuringPrompt = nullptr;
  AnswerNextModal([&](QWidget* modal) {
    QWidget* target = FocusedWidget(modal);
    const QAccessibleInterface* edit = Accessible(modal->findChild<QLineEdit*>());
    promptName = edit->text(QAccessible::Name);
    promptNews = edit->text(QAccessible::Description);
    shownDuringPrompt = LastNotification();
    QTest::keyClicks(target, "Kim");
    QTest::keyClick(target, Qt::Key_Return);
  });
  PressOnTheOnlyPair();
  Tick();
  EXPECT_EQ(News(), TNarrationTexts::NewGame().toStdString())
      << "nothing is told while the window is away";
  // As the window manager does once the prompt has gone.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QApplication::processEvents();
  EXPECT_EQ(promptName, "고득점입니다. 이름을 입력하세요");
  EXPECT_EQ(promptNews,
            "돌 2개를 없애 4점. 점수 4. 판을 다 비웠습니다. 보너스 1000점. 게임 끝, 점수 1004.");
  EXPECT_EQ(shownDuringPrompt, shownBefore) << "the prompt tells it, not a notification";
  const QString table = QString::fromStdString(News());
  EXPECT_TRUE(table.startsWith("점수표: 1위 \u2068Kim\u2069 1004점, 2위 이름 없음 0점,")) << News();
  EXPECT_TRUE(table.endsWith("10위 이름 없음 0점.")) << News();
  EXPECT_EQ(LastNotification()->text(QAccessible::Name), table);
  EXPECT_EQ(Focused(), "빈 칸 | 10행 1열");

  QTest::keyClick(form->ScreenPB, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(News().rfind(TNarrationTexts::NewGame().toStdString(), 0), 0u) << News();
}

}  // namespace
