// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/main_form_fixture.h"
#include "tests/support/score_file_io.h"
#include "ui/program/display_loss.h"

namespace fs = std::filesystem;

namespace {

using DisplayLossTest = MainFormFixture;

// Global because Collect, a plain function as Qt's message handler must be, can capture nothing;
// the test clears it before use.
QStringList passedOn;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { passedOn << text; }

TEST(DisplayLoss, QtsWarningOfABrokenConnectionRunsTheLastWordsOnce) {
  // Installed before a TDisplayLoss exists, so that Collect is the handler the messages are passed
  // on to.
  const QtMessageHandler before = qInstallMessageHandler(Collect);
  passedOn.clear();
  int spoken = 0;
  {
    const TDisplayLoss loss([&spoken] { ++spoken; });
    qInfo("The X11 connection broke, but only as information");
    qWarning("An X11 connection is not mentioned at the start");
    // The first message has the opening words but is no warning; the second is a warning that
    // opens with other words. Neither may count.
    EXPECT_EQ(spoken, 0);
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    EXPECT_EQ(spoken, 1);
    qWarning("The Wayland connection broke. Did the Wayland compositor die?");
    EXPECT_EQ(spoken, 1);
  }
  qWarning("The Wayland connection experienced a fatal error: Broken pipe");
  qInstallMessageHandler(before);
  EXPECT_EQ(spoken, 1) << "after the hook was gone";
  // Two messages that don't count, two breaks and the one sent after the hook was gone make 5.
  EXPECT_EQ(passedOn.size(), 5) << "every message goes on to the handler before";
  {
    // A new object speaks again: "once" holds for each object, not for the whole program.
    const TDisplayLoss loss([&spoken] { ++spoken; });
    qWarning("The Wayland connection experienced a fatal error: Broken pipe");
  }
  EXPECT_EQ(spoken, 2);
}

std::string SaidBy(const std::function<void()>& action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

// The display goes while the name prompt is up; then once more, with a score file that can't be
// written.
TEST_F(DisplayLossTest, LosingTheDisplayEntersTheNameTypedSoFarAndSavesTheTable) {
  const fs::path file = dir / ScoreFileName;
  PressOnTheOnlyPair();
  std::string said;
  std::string saidWhenUnwritable;
  TScoreList saved;
  // This only prepares the answer; it runs while Tick below has the prompt open, so the results
  // are checked after Tick.
  AnswerNextModal([&](QWidget* modal) {
    QTest::keyClicks(modal->findChild<QLineEdit*>(), "Lost");
    said = SaidBy([this] { form->DisplayLost(); });
    // Loaded now, because the file is removed next to make room for the folder.
    saved = LoadTable(file);
    fs::remove(file);
    fs::create_directory(file);  // a folder is never replaced by the score file
    saidWhenUnwritable = SaidBy([this] { form->DisplayLost(); });
    // The folder goes before the prompt closes, so it isn't in the way of a later save.
    fs::remove(file);
    modal->close();
  });
  Tick();
  EXPECT_EQ(said,
            "bolvane: the display is gone; the high scores are saved in " + file.string() + "\n");
  EXPECT_EQ(saved.Cells[9].Name, "Lost");
  EXPECT_EQ(saved.Cells[9].Score, 4 + 1000);
  EXPECT_EQ(saidWhenUnwritable,
            "bolvane: Unable to write to " + file.string() +
                "\nbolvane: the display is gone; the high scores could not be saved\n");
}

}  // namespace
