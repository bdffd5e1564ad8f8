// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "scores/table/score_file.h"
#include "tests/support/expected_picture.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/score_file_io.h"
#include "ui/window/name_prompt.h"
#include "ui/window/screen_pb.h"

namespace {

using MainFormTest = MainFormFixture;

// One pair, everything else single stones: clearing the pair leaves the board stuck.
const TPicture kPairThenStuck = {"AABCB.........."};

// Not one same-coloured neighbour anywhere.
const TPicture kNoPairs = {
    "ABCABCABCABCABC", "BCABCABCABCABCA", "CABCABCABCABCAB", "ABCABCABCABCABC", "BCABCABCABCABCA",
    "CABCABCABCABCAB", "ABCABCABCABCABC", "BCABCABCABCABCA", "CABCABCABCABCAB", "ABCABCABCABCABC"};

// A pair at the bottom beside a tower of single stones that reaches up into the score table.
const TPicture kPairBesideATower = {
    "...B...........", "...C...........", "...B...........", "...C...........",
    "...B...........", "...C...........", "...B...........", "ABACAA.........",
};

int MarkedCount(const TBoard& board) { return board.CountMarked(); }

// What the window shows of the board area at this moment.
QImage OnScreen(TMainForm& form) {
  // Grabs the pixels from the screen rather than from the form's own picture, so a test can tell
  // what was drawn from what was presented. The conversion to RGB32 matters because QImage finds
  // two images of different formats unequal even when their pixels match.
  return form.screen()
      ->grabWindow(form.winId(), 0, 0, TBoardPicture::Width, TBoardPicture::Height)
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST_F(MainFormTest, StartsWithADealtBoardScoreZeroAndTheDefaultTable) {
  EXPECT_EQ(form->ScoreLabel->text(), "0");
  EXPECT_EQ(form->Session().ScoreList.Cells[0].Name, "Orimdal");
  // The test itself runs no tick, so the tiles must already be drawn once the form has started.
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) EXPECT_TRUE(ShowsTileAt(col, row));
}

TEST_F(MainFormTest, HoverMarksTheGroupAndAnimatesOnlyItsTiles) {
  SetBoard(kMixed);
  PointAtCell(7, 3);
  Tick();
  EXPECT_EQ(MarkedCount(form->Session().Board), 5);
  // The first tick marks the five stones and takes them to frame 1. This one takes them to frame
  // 2, while the unmarked stones stay at frame 0.
  Tick();
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const TCell& cell = form->Session().Board[col][row];
      EXPECT_EQ(cell.Frame, cell.Selected ? 2 : 0) << col << "," << row;
      EXPECT_TRUE(ShowsTileAt(col, row)) << col << "," << row;
    }
}

TEST_F(MainFormTest, MovingWithinTheGroupKeepsTheFramesRunning) {
  SetBoard(kMixed);
  PointAtCell(7, 3);
  Tick();
  // Another stone of the same five. Marking the group anew from here would start its frames again
  // and leave frame 1 below, not 2.
  PointAtCell(8, 4);
  Tick();
  EXPECT_EQ(form->Session().Board[7][3].Frame, 2);
  EXPECT_EQ(MarkedCount(form->Session().Board), 5);
}

// A tick marks a group when the position differs from the last one. At the start (0, 0) does not
// count as new, so the detour over (1, 1) is what gets its pair marked.
TEST_F(MainFormTest, ThePositionUnderThePointerAtStartIsMarkedOnlyAfterAMove) {
  SetBoard(kMixed);
  PointAtCell(0, 0);
  Tick();
  EXPECT_EQ(MarkedCount(form->Session().Board), 0);
  PointAtCell(1, 1);
  Tick();
  PointAtCell(0, 0);
  Tick();
  EXPECT_EQ(MarkedCount(form->Session().Board), 2);
}

// The cases fit (x - 1) / 40 in whole numbers, and the same for y: 40 gives column 0, 41 gives 1,
// 81 gives 2 and 600 gives 14. Pixel 0 still belongs to the first column and row.
TEST_F(MainFormTest, HitTestIsOnePixelLeftOfAndAboveTheTiles) {
  struct Case {
    int x, y, col, row;
  };
  for (const Case c : {Case{0, 0, 0, 0}, Case{40, 40, 0, 0}, Case{41, 41, 1, 1},
                       Case{600, 400, 14, 9}, Case{81, 5, 2, 0}}) {
    PointAt(c.x, c.y);
    Tick();
    EXPECT_EQ(form->Session().Flags.LastCol, c.col) << c.x;
    EXPECT_EQ(form->Session().Flags.LastRow, c.row) << c.y;
  }
}

TEST_F(MainFormTest, OffTheBoardTheTickEndsAndMarksStayWithoutAnimating) {
  SetBoard(kMixed);
  PointAtCell(7, 3);
  Tick();
  // The first two points lie one pixel past the last ones that hit the board, 600 across and 400
  // down. The third is left of it and the fourth is on the panel below.
  for (const QPoint off : {QPoint(601, 10), QPoint(10, 401), QPoint(-1, 10), QPoint(300, 420)}) {
    PointAt(off.x(), off.y());
    Tick();
    // Still frame 1 from the tick on the board: a tick that finds the pointer outside neither
    // advances the marked stones nor forgets the last position.
    EXPECT_EQ(form->Session().Board[7][3].Frame, 1);
    EXPECT_EQ(MarkedCount(form->Session().Board), 5);
    EXPECT_EQ(form->Session().Flags.LastCol, 7);
  }
}

TEST_F(MainFormTest, AClickRemovesTheMarkedGroupForTheSquareOfItsSize) {
  struct Case {
    int col, row, gain;
  };
  for (const Case c : {Case{0, 0, 4}, Case{7, 3, 25}}) {
    SetBoard(kMixed);
    // The score adds up over removals, so without the reset the second case would read 4 + 25 =
    // 29.
    form->Session().RunningScore = 0;
    // A stop at the far corner makes the next position a new one. Without it the case at (0, 0)
    // would find the pointer where it counts as resting from the start, and nothing would be
    // marked to remove.
    PointAtCell(14, 9);
    Tick();
    PointAtCell(c.col, c.row);
    Tick();
    // The press only sets the flag. The removal, the score and the drawing all come with the next
    // tick.
    Press();
    EXPECT_TRUE(form->Session().Flags.MouseClicked);
    Tick();
    EXPECT_EQ(Score(), c.gain);
    EXPECT_EQ(form->ScoreLabel->text(), QString::number(c.gain)) << "the display shows the score";
    // The expected picture is built from the board as it is after the tick, marks and frames
    // included, so it also covers the stone marked anew under the pointer.
    EXPECT_EQ(form->BackBuffer(), ExpectedPicture(form->Session().Board, sheet))
        << "the board is drawn as it settled";
    EXPECT_EQ(OnScreen(*form), form->BackBuffer());
  }
}

// The lone stone scores nothing, yet the click still makes the tick test the board for pairs. It
// finds none in ABCBA, and so the game ends.
TEST_F(MainFormTest, AClickOnASingleStoneOfAStuckBoardShowsTheTable) {
  SetBoard({"ABCBA.........."});
  PointAtCell(2, 9);
  Tick();
  Press();
  Tick();
  ASSERT_TRUE(form->Session().Flags.ShowingScores);
  EXPECT_EQ(form->ScoreLabel->text(), "0");
  EXPECT_GT(ScoreTextPixels(), 0);
  EXPECT_EQ(OnScreen(*form), form->BackBuffer());
}

TEST_F(MainFormTest, AClickStaysPendingWhileThePointerIsOffTheBoard) {
  SetBoard(kMixed);
  PointAtCell(1, 0);
  Tick();
  Press();
  PointAt(700, 100);
  Tick();
  EXPECT_TRUE(form->Session().Flags.MouseClicked);
  EXPECT_EQ(Score(), 0);
  // Back on the board, one tick does two things in order: it carries out the waiting press on the
  // old marks, 2 * 2 = 4 points, and then marks the five stones at the new position.
  PointAtCell(7, 3);
  Tick();
  EXPECT_FALSE(form->Session().Flags.MouseClicked);
  EXPECT_EQ(Score(), 4);  // what was marked when the tick came, not the group now pointed at
  EXPECT_EQ(MarkedCount(form->Session().Board), 5);
}

// The late click still settles and tests the board: a deal without pairs is found out at once.
TEST_F(MainFormTest, AClickWhileTheTableIsShownWaitsAndAfterNewGameFindsAStuckBoard) {
  form->ScoreBtn->click();
  PointAtCell(5, 5);
  Press();
  Tick();
  EXPECT_TRUE(form->Session().Flags.MouseClicked);
  form->StartBtn->click();
  EXPECT_TRUE(form->Session().Flags.MouseClicked);
  // Replaces the random deal, which could hold pairs. Nothing is marked on this board, so the
  // waiting click removes no stone and the colours must come out unchanged.
  SetBoard(kNoPairs);
  Tick();
  EXPECT_FALSE(form->Session().Flags.MouseClicked);
  EXPECT_TRUE(form->Session().Flags.ShowingScores);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(ColorsOf(form->Session().Board), kNoPairs);
}

// The tick that ends the game goes on: the stone now under the pointer is marked and drawn over
// the fresh table, which the next tick writes over it again.
TEST_F(MainFormTest, TheTickThatEndsTheGameDrawsTheStoneUnderThePointerOverTheTable) {
  // The pair lies in columns 4 and 5 with only empty columns to its right, so its removal shifts
  // nothing and the tower's top stays at (3, 2). What is left, ABAC with the tower on the C, has
  // no pair.
  SetBoard(kPairBesideATower);
  form->Session().ScoreList.Cells[9].Score = 1000;  // no name to ask for
  PointAtCell(4, 9);
  Tick();
  // The pointer moves without a tick between, so the marks are still on the pair when the press is
  // carried out. Only after that does the same tick mark the stone here.
  PointAtCell(3, 2);
  Press();
  Tick();
  ASSERT_TRUE(form->Session().Flags.ShowingScores);
  EXPECT_GT(ScoreTextPixels(), 0);
  EXPECT_TRUE(form->Session().Board[3][2].Selected);
  EXPECT_EQ(form->Session().Board[3][2].Frame, 1);
  EXPECT_EQ(Square(3, 2), Tile(1, 1));
  EXPECT_EQ(OnScreen(*form), form->BackBuffer());
  Tick();
  EXPECT_NE(Square(3, 2), Tile(1, 1)) << "the table should cover that stone";
}

// However the system asks, and even at once after a present, the board is drawn anew and the
// whole screen shows it, not only the part asked for.
TEST_F(MainFormTest, APaintTheSystemAsksForOnPartOfTheBoardShowsThePlainBoardWhole) {
  SetBoard(kMixed);
  const QImage plain = form->BackBuffer();
  const std::pair<const char*, std::function<void()>> paints[] = {
      {"at once", [&] { form->ScreenPB->repaint(QRect(200, 80, 90, 50)); }},
      {"later",
       [&] {
         // Unlike repaint(), update() only queues the paint, so the events must be processed
         // before the pictures are compared.
         form->ScreenPB->update(QRect(40, 40, 40, 40));
         QApplication::processEvents();
       }},
  };
  for (const auto& [name, paint] : paints) {
    SCOPED_TRACE(name);
    // Puts the table into the picture again for each way of painting, so that the plain board
    // found afterwards can only come from that paint.
    form->ScoreBtn->click();
    ASSERT_EQ(OnScreen(*form), form->BackBuffer());
    paint();
    EXPECT_EQ(form->BackBuffer(), plain);
    EXPECT_EQ(OnScreen(*form), plain);
  }
}

// The paint's error reaches the error handler after the paint, and presenting still works.
TEST_F(MainFormTest, AnErrorInAPaintIsShownAndLaterPresentsStillReachTheScreen) {
  SetBoard(kMixed);
  // No tile exists for this colour, so drawing the board fails as soon as it reaches this cell.
  form->Session().Board[10][5].Color = 99;
  QString message;
  bool insideThePaint = true;
  AnswerNextModal([&](QWidget* modal) {
    message = qobject_cast<QMessageBox*>(modal)->text();
    // Qt sets this attribute while the widget's paint event runs. It has to be read here, while
    // the box is open, since it says nothing about that moment later.
    insideThePaint = form->ScreenPB->testAttribute(Qt::WA_WState_InPaintEvent);
    modal->close();
  });
  form->ScreenPB->repaint();
  // The paint is over when repaint() returns, but its error is reported later from the event loop,
  // so the test has to wait for the box.
  ASSERT_TRUE(WaitedFor("the box of the paint's error", [&] { return !message.isEmpty(); }));
  EXPECT_EQ(message.toStdString(), "no tile for colour 99, frame 0");
  EXPECT_FALSE(insideThePaint) << "a box must not open inside a paint";

  // The cell needs a valid colour again before the ticks below, or drawing it could fail once
  // more.
  form->Session().Board[10][5].Color = 0;
  PointAtCell(7, 3);
  Tick();
  Tick();
  EXPECT_EQ(form->Session().Board[7][3].Frame, 2);
  EXPECT_EQ(OnScreen(*form), form->BackBuffer());
}

TEST_F(MainFormTest, ClearingTheBoardShowsTheBonusEntersTheNameTypedAndDrawsTheTable) {
  SetBoard(kOnlyAPair);
  PointAtCell(0, 9);
  Tick();
  Press();
  QString prompt;
  // The answer must be set up before the tick, because the tick does not return until the prompt
  // is closed.
  AnswerNextModal([&prompt](QWidget* modal) {
    prompt = modal->windowTitle();
    modal->findChild<QLineEdit*>()->setText("홍길동");
    QTest::keyClick(modal, Qt::Key_Return);
  });
  Tick();
  EXPECT_EQ(prompt, "Bolvane");
  // The pair gives 2 * 2 = 4 points and the emptied board 1000 more.
  EXPECT_EQ(form->ScoreLabel->text(), "1004") << "the display shows the bonus";
  EXPECT_EQ(form->Session().ScoreList.Cells[9], (TScoreCell{"홍길동", 1004}));
  EXPECT_GT(ScoreTextPixels(), 0);
}

// The session decides who is asked; the window's prompt gives its answer.
TEST_F(MainFormTest, ACancelledNamePromptEntersTheScoreWithAnEmptyName) {
  SetBoard(kPairThenStuck);
  // The pair's 4 points just beat this 3, so the name is asked for. There is no bonus, as B, C and
  // B stay on the board.
  form->Session().ScoreList.Cells[9].Score = 3;
  SaveTable(form->Session().ScoreList, dir / ScoreFileName);  // the table the entry goes into
  PointAtCell(1, 9);
  Tick();
  Press();
  bool asked = false;
  AnswerNextModal([&asked](QWidget* modal) {
    asked = true;
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  Tick();
  EXPECT_TRUE(asked);
  EXPECT_EQ(form->Session().ScoreList.Cells[9], (TScoreCell{"", 4}));
  EXPECT_EQ(LoadTable(dir / ScoreFileName).Cells[9], (TScoreCell{"", 4}));
}

TEST_F(MainFormTest, TheTableFreezesPlayUntilStartAndARepaintShowsThePlainBoard) {
  SetBoard(kMixed);
  const QImage plain = form->BackBuffer();
  form->ScoreBtn->click();
  const QImage withTable = form->BackBuffer();
  EXPECT_NE(withTable, plain);

  PointAtCell(7, 3);
  Tick();
  EXPECT_EQ(MarkedCount(form->Session().Board), 0);
  EXPECT_EQ(form->BackBuffer(), withTable);  // drawing the table again changes nothing
  Press();
  EXPECT_EQ(form->BackBuffer(), withTable) << "a press under the table draws nothing";
  EXPECT_EQ(OnScreen(*form), withTable);

  // Lets through whatever paint is still queued, so that the repaint below is one of its own.
  QApplication::processEvents();
  form->ScreenPB->repaint();  // as when another window uncovers the board
  EXPECT_EQ(form->BackBuffer(), plain);
  Tick();
  EXPECT_EQ(form->BackBuffer(), withTable);

  form->StartBtn->click();
  EXPECT_FALSE(form->Session().Flags.ShowingScores);
  EXPECT_EQ(form->ScoreLabel->text(), "0");
}

TEST_F(MainFormTest, NewGameKeepsTheLastPointerPosition) {
  PointAtCell(4, 6);
  Tick();
  form->StartBtn->click();
  EXPECT_EQ(form->Session().Flags.LastCol, 4);
  EXPECT_EQ(form->Session().Flags.LastRow, 6);
  // The position has not changed since the last tick and no press is waiting, so the new stone
  // there stays unmarked until the pointer moves. A position held by the keyboard differs: its
  // group is marked at the first tick after the deal.
  Tick();
  EXPECT_EQ(MarkedCount(form->Session().Board), 0);
}

TEST_F(MainFormTest, PresentingNeverRedrawsTheBoard) {
  SetBoard(kMixed);
  PointAtCell(7, 3);
  Tick();
  form->ScoreBtn->click();
  const QImage withTable = form->BackBuffer();
  QApplication::processEvents();  // the paint that presents
  // A paint that drew the board anew would have wiped the table from the picture. The frame below,
  // still 1 after one tick, shows that the stones were not animated either.
  EXPECT_EQ(form->BackBuffer(), withTable);
  EXPECT_EQ(form->Session().Board[7][3].Frame, 1);
}

// Presenting sends only what changed; the screen must still show the whole picture each time.
TEST_F(MainFormTest, TheScreenShowsTheWholePictureAfterEveryStep) {
  SetBoard(kMixed);
  // The steps build on one another and must run in this order: each starts from the picture the
  // one before left on the screen, which is where a part not sent would show.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"hover on the group of five",
       [&] {
         PointAtCell(7, 3);
         Tick();
       }},
      {"animate it", [&] { Tick(); }},
      {"off the board",
       [&] {
         PointAt(300, 420);
         Tick();
       }},
      {"click on the group",
       [&] {
         // The same position as before is enough here, because the marks stayed on the group while
         // the pointer was away.
         PointAtCell(7, 3);
         Press();
         Tick();
       }},
      {"show the table", [&] { form->ScoreBtn->click(); }},
      {"a tick with the table", [&] { Tick(); }},
      {"new game", [&] { form->StartBtn->click(); }},
  };

  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step();
    EXPECT_EQ(OnScreen(*form), form->BackBuffer());
  }
}

TEST_F(MainFormTest, TheOptionButtonChangesNothing) {
  SetBoard(kMixed);
  const QImage before = form->BackBuffer();
  form->OptionBtn->click();
  // Gives anything the click may have queued the chance to run before the picture is compared.
  QApplication::processEvents();
  EXPECT_EQ(form->BackBuffer(), before);
  EXPECT_FALSE(form->Session().Flags.ShowingScores);
  EXPECT_EQ(form->ScoreLabel->text(), "0");
}
