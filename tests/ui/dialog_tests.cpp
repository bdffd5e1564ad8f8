// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <filesystem>

#include "scores/table/score_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/score_file_io.h"
#include "ui/window/about_box.h"
#include "ui/window/name_prompt.h"

namespace fs = std::filesystem;

using DialogTest = MainFormFixture;

TEST_F(DialogTest, AnsweringNoToTheQuitQuestionLeavesTheGameAsItWas) {
  form->Timer->start();
  // This is a copy, so it keeps the colours from before the question whatever the session does to
  // its own board.
  const TBoard before = form->Session().Board;
  QString text, title;
  // The answer has to be arranged before the click, because the question is modal and the click
  // does not return until it is closed.
  AnswerNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    // The timer stands still while the question is open; the checks after the click show that No
    // sets it running again.
    EXPECT_FALSE(form->Timer->isActive());
    box->button(QMessageBox::No)->click();
  });
  form->ExitBtn->click();
  EXPECT_EQ(text, "정말 끝내시려우..?");
  EXPECT_EQ(title, "끝내기");
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->Timer->isActive());
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row)
      EXPECT_EQ(form->Session().Board[col][row].Color, before[col][row].Color);

  AnswerNextModal(
      [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
  form->close();  // the window's own close box takes the same path
  EXPECT_FALSE(form->isVisible());
}

TEST_F(DialogTest, TheAboutBoxStopsTheTimerAndClosesWithEnter) {
  form->Timer->start();
  // Starting from true makes the test fail if the handler is never called.
  bool timerRanDuringBox = true;
  QString caption;
  AnswerNextModal([&](QWidget* modal) {
    timerRanDuringBox = form->Timer->isActive();
    caption = modal->windowTitle();
    QTest::keyClick(modal, Qt::Key_Return);
  });
  form->AboutBtn->click();
  EXPECT_FALSE(timerRanDuringBox);
  EXPECT_EQ(caption, "Orimdal");
  EXPECT_TRUE(form->Timer->isActive());
}

// A close with no new entry writes nothing: what was put in the file meanwhile stays, to the
// time of its last change.
TEST_F(DialogTest, ShutDownWithNoNewEntryLeavesTheFileAsItIs) {
  const fs::path file = dir / "Bolvane.ini";
  WriteBytes(file, "[ScoreName]\nName0=EDITED\n");
  // The time is set back an hour so that a rewrite shows as a newer time even if it puts the same
  // bytes in the file.
  const fs::file_time_type changed = fs::last_write_time(file) - std::chrono::hours(1);
  fs::last_write_time(file, changed);
  form.reset();
  EXPECT_EQ(ReadBytes(file), "[ScoreName]\nName0=EDITED\n");
  EXPECT_EQ(fs::last_write_time(file), changed);
  // The second half covers a missing file: starting and closing without a new entry must not
  // create one.
  fs::remove(file);
  StartForm();
  form.reset();
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(DialogTest, AFailedSaveAtShutDownNamesTheFile) {
  EnterAScoreThatIsNotSaved("못 쓴 이름");
  QString message;
  // The error box comes up while the form is being destroyed, so its answer must be arranged
  // before the reset.
  AnswerNextModal([&message](QWidget* modal) {
    message = qobject_cast<QMessageBox*>(modal)->text();
    modal->close();
  });
  form.reset();
  EXPECT_EQ(message,
            QString::fromStdString("Unable to write to " + (dir / "Bolvane.ini").string()));
}

// The name is on disk as soon as it is entered. When that save fails, the message names the
// file and play goes on; the save at shut-down tries again.
TEST_F(DialogTest, AnEnteredScoreIsSavedAtOnceAndAFailureThereLetsPlayGoOn) {
  const fs::path file = dir / "Bolvane.ini";
  const auto enterName = [this](const QString& name) {
    AnswerNextModal([name](QWidget* modal) {
      modal->findChild<QLineEdit*>()->setText(name);
      QTest::keyClick(modal, Qt::Key_Return);
    });
  };
  const auto saved = [&file] { return LoadTable(file); };
  form->Timer->start();
  PressOnTheOnlyPair();
  // The prompt opens during the tick, so the name is arranged first.
  enterName("바로");
  Tick();
  // The file is read while the form is still alive, so this entry cannot come from the save at
  // shut-down.
  EXPECT_EQ(saved().Cells[9].Name, "바로");
  EXPECT_EQ(saved().Cells[9].Score, 1004);

  // The first form must be gone before a folder takes the file's name, so that the failure belongs
  // to the second form alone.
  form.reset();
  fs::remove(file);
  fs::create_directory(file);  // a folder is never replaced by the score file
  StartForm();
  form->Timer->start();
  PressOnTheOnlyPair();
  enterName("다음");
  QString message;
  QTimer errorWatch;  // the prompt's watch is gone by the time the error box comes
  QObject::connect(&errorWatch, &QTimer::timeout, [&message] {
    // The watch looks every 10 ms at whichever modal window is active. The cast picks out message
    // boxes, so other modal windows are left to their own handlers.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->close();
    }
  });
  errorWatch.start(10);
  Tick();
  EXPECT_EQ(message, QString::fromStdString("Unable to write to " + file.string()));
  // After the failed save the score table shows, the timer runs and the entry is still held in
  // memory, which is what the later save needs.
  EXPECT_TRUE(form->Session().Flags.ShowingScores);
  EXPECT_TRUE(form->Timer->isActive());
  EXPECT_EQ(form->Session().ScoreList.Cells[9].Name, "다음");

  // The folder is removed before the form is destroyed; in the other order the save at shut-down
  // would meet the same obstacle.
  fs::remove(file);
  form.reset();
  EXPECT_EQ(saved().Cells[9].Name, "다음");
}

TEST_F(DialogTest, AFailedStartNamesTheTileSheetAndLeavesTheScoreFileAlone) {
  // The fixture's form goes first, so nothing it does at shut-down can touch the scores written
  // next.
  form.reset();
  const std::string scores = "[Score]\r\nScore0=77\r\n";
  WriteBytes(dir / "Bolvane.ini", scores);
  for (const std::string broken : {"", "BM", "not a bitmap at all"}) {
    fs::remove(dir / "stone.bll");
    // An empty entry writes nothing, which leaves the sheet missing instead of damaged.
    if (!broken.empty()) WriteBytes(dir / "stone.bll", broken);
    try {
      TMainForm failing(TGameFolders::Portable(dir), TRandom(1));
      // Reached only when the constructor did not throw, which is the failure this loop looks for.
      ADD_FAILURE() << "started with a broken tile sheet: '" << broken << "'";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find((dir / "stone.bll").string()), std::string::npos)
          << error.what();
    }
  }
  // The bytes are compared after all the failed starts, so even a change of line endings would
  // show.
  EXPECT_EQ(ReadBytes(dir / "Bolvane.ini"), scores);
}

TEST(NamePrompt, TakesAtMost255CharactersAndNoControlCharacters) {
  TNamePrompt prompt(nullptr);
  auto* edit = prompt.findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->text().isEmpty());
  // Of 300 typed characters the first 255 are kept and the rest are dropped.
  QTest::keyClicks(edit, QString(300, 'x'));
  EXPECT_EQ(prompt.Name().size(), 255);
  edit->clear();
  edit->insert("a\nb\tc");
  EXPECT_FALSE(prompt.Name().contains('\n'));
  EXPECT_FALSE(prompt.Name().contains('\t'));
  QInputMethodEvent composed;  // Korean typed through the desktop's input method
  composed.setCommitString("한글");
  // Committed text reaches the field as an event of its own, not as key presses, so it is checked
  // separately.
  QApplication::sendEvent(edit, &composed);
  EXPECT_TRUE(prompt.Name().endsWith("한글"));
}

TEST(NamePrompt, TakesAnInputMethodsSyllablesWithinTheSameRules) {
  TNamePrompt prompt(nullptr);
  prompt.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
  auto* edit = prompt.findChild<QLineEdit*>();
  // `preedit` is the text still being composed, and `commit` is what enters the name for good.
  const auto send = [edit](const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(edit, &event);
  };

  const QImage empty = edit->grab().toImage();
  send("호", "");
  EXPECT_NE(edit->grab().toImage(), empty);  // the syllable being composed shows
  EXPECT_EQ(prompt.Name(), "");              // but is no part of the name yet
  send("", "홍");
  // The syllable grows from 기 to 길 while composed, and neither is added. Only the commit of 길동
  // extends 홍 to 홍길동.
  send("기", "");
  send("길", "");
  send("", "길동");
  EXPECT_EQ(prompt.Name(), "홍길동");

  send("", "a\nb");
  EXPECT_EQ(prompt.Name(), "홍길동a b");
  // 253 characters leave room for two, so the third syllable of the commit is cut off at 255.
  edit->setText(QString(253, 'x'));
  send("", "홍길동");
  EXPECT_EQ(prompt.Name(), QString(253, 'x') + "홍길");
}

TEST(NamePrompt, PastedLinesBecomeOneLineWithinTheLimit) {
  TNamePrompt prompt(nullptr);
  auto* edit = prompt.findChild<QLineEdit*>();
  // Breaks turn into spaces before the limit applies. In the last case 250 characters leave room
  // for five, so "12 45 78" is cut to "12 45" and the cursor ends at 255. In the case before it,
  // "1 2" goes in at position 1 of "ab", giving "a1 2b" with the cursor at 4.
  const struct {
    QString before;
    int cursor;
    QString pasted;
    QString name;
    int cursorAfter;
  } cases[] = {
      {"", 0, "Name\n", "Name ", 5},
      {"", 0, "line1\nline2", "line1 line2", 11},
      {"", 0, "a\r\nb\rc\td\u2028e", "a b c d e", 9},  // one space for each break
      {"", 0, "x\x01y\x7f", "xy", 2},                  // other control characters go
      {"ab", 1, "1\r\n2", "a1 2b", 4},
      {QString(250, 'x'), 250, "12\n45\n78", QString(250, 'x') + "12 45", 255},
  };
  for (const auto& c : cases) {
    edit->setText(c.before);
    // setText moves the cursor to the end, so the position has to be set after it.
    edit->setCursorPosition(c.cursor);
    // Going through the clipboard and Ctrl+V tests the paste that a player triggers, not a direct
    // insert.
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(prompt.Name(), c.name) << c.pasted.toStdString();
    EXPECT_EQ(edit->cursorPosition(), c.cursorAfter) << c.pasted.toStdString();
  }
}
