// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <exception>
#include <string>

#include "app_folder.h"
#include "tests/support/expected_picture.h"
#include "ui/window/main_form.h"
#include "ui/window/screen_pb.h"

namespace {

// Starts the main form in a folder of its own for each tile sheet case. A usable sheet must give
// the right picture at the start and after two ticks, and the score file must have been read. A
// broken one must make the constructor throw an error that names the file and the reason, with the
// folder unchanged.
void ExpectStartsAndDrawsTheSheet(const TAppFolder& folder, const QImage& sheet) {
  TMainForm form(TGameFolders::Portable(folder.Path().toStdString()), TRandom(7));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QApplication::processEvents();
  // From here on only the direct calls of TickGame may advance the frames, or the frame number and
  // picture expected below would depend on timing.
  form.Timer->stop();
  EXPECT_EQ(form.Session().ScoreList.Cells[0].Score, 77)
      << "the score file is read after a good start";

  const QImage shown = form.ScreenPB->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(shown == ExpectedPicture(form.Session().Board, sheet)) << "the first picture";

  // Two ticks over a stone draw its group at frames 1 and 2, from further along the sheet.
  QCursor::setPos(form.ScreenPB->mapToGlobal(QPoint(7 * 40 + 20, 5 * 40 + 20)));
  // The cursor is at (300, 220) on the board, which is the middle of column 7, row 5.
  form.TickGame();
  form.TickGame();
  EXPECT_EQ(form.Session().Board[7][5].Frame, 2);
  EXPECT_TRUE(form.BackBuffer() == ExpectedPicture(form.Session().Board, sheet))
      << "the animated picture";
}

void ExpectFailsNamingFileAndReason(const TAppFolder& folder, const char* reason) {
  const auto before = folder.Contents();
  try {
    TMainForm form(TGameFolders::Portable(folder.Path().toStdString()), TRandom(7));
    // Reached only if the constructor did not throw.
    ADD_FAILURE() << "started without a usable tile sheet";
  } catch (const std::exception& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(folder.SheetPath().toStdString()), std::string::npos) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
  }
  EXPECT_EQ(folder.Contents(), before) << "the score file is left alone";
}

TEST(StartWithTileSheet, DrawsFromEveryUsableSheetAndRefusesEveryOtherNamingFileAndReason) {
  for (const TSheetCase& usable : UsableSheets()) {
    SCOPED_TRACE(usable.Name);
    ExpectStartsAndDrawsTheSheet(TAppFolder(usable), usable.Sheet);
  }
  for (const TSheetCase& broken : BrokenSheets()) {
    SCOPED_TRACE(broken.Name);
    ExpectFailsNamingFileAndReason(TAppFolder(broken), broken.Reason);
  }
}

}  // namespace
