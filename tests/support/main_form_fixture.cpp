// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/main_form_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "drawing/score_font.h"
#include "scores/table/score_file.h"
#include "tests/support/score_file_io.h"
#include "ui/window/screen_pb.h"

namespace fs = std::filesystem;

// The tile sheet has to be in the test's folder before StartForm, as the form is given that folder
// to work in. The test's own copy of the sheet is what Tile cuts its expected squares from.
void MainFormFixture::SetUp() {
  fs::copy_file(fs::path(BOLVANE_BIN_DIR) / TileSheetFileName, dir / TileSheetFileName);
  sheet = QImage(appDir + TileSheetFileName).convertToFormat(QImage::Format_RGB32);
  StartForm();
}

void MainFormFixture::TearDown() {
  // The watch goes first, so that a waiting answer cannot run while the form is being destroyed.
  modalWatch.reset();
  form.reset();
}

void MainFormFixture::StartForm() {
  // The fixed seed gives each run the same deal. On a second call the new form is built before the
  // old one is destroyed.
  form = std::make_unique<TMainForm>(TGameFolders::Portable(dir), TRandom(12345));
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QApplication::processEvents();
  // From here on the game advances only through Tick.
  form->Timer->stop();
}

void MainFormFixture::PointAt(int x, int y) {
  // Moves the real cursor, with x and y counted within ScreenPB. The events are processed so that
  // the move is delivered before the test goes on.
  QCursor::setPos(form->ScreenPB->mapToGlobal(QPoint(x, y)));
  QApplication::processEvents();
}

void MainFormFixture::Press() {
  // The press lands wherever the cursor is, so PointAt has to come first.
  QTest::mousePress(form->ScreenPB, Qt::LeftButton, {},
                    form->ScreenPB->mapFromGlobal(QCursor::pos()));
  QTest::mouseRelease(form->ScreenPB, Qt::LeftButton, {},
                      form->ScreenPB->mapFromGlobal(QCursor::pos()));
}

void MainFormFixture::PressOnTheOnlyPair() {
  SetBoard(kOnlyAPair);
  // Row 9 is the bottom row, where the single line of kOnlyAPair ends up.
  PointAtCell(0, 9);
  Tick();
  Press();
}

void MainFormFixture::EnterAScoreThatIsNotSaved(const QString& name) {
  const fs::path file = dir / ScoreFileName;
  // fs::permissions needs an existing file, so a missing one is first written with the table as
  // loaded.
  if (!fs::exists(file)) SaveTable(LoadTable(file), file);
  fs::permissions(file, fs::perms::owner_read);  // a file no save replaces, root's neither
  PressOnTheOnlyPair();
  // Set up before the tick below, because the prompt runs its own event loop inside that call and
  // only a timer can answer it.
  AnswerNextModal([name](QWidget* prompt) {
    prompt->findChild<QLineEdit*>()->setText(name);
    QTest::keyClick(prompt, Qt::Key_Return);
  });
  bool told = false;
  QTimer errorWatch;  // the prompt's watch is gone by the time the error box comes
  QObject::connect(&errorWatch, &QTimer::timeout, [&told] {
    // Only a message box is taken, so the name prompt is left to its own watch.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = true;
      box->close();
    }
  });
  errorWatch.start(10);
  Tick();
  EXPECT_TRUE(told) << "the save at the entry did not fail";
}

void MainFormFixture::SetBoard(const TPicture& picture) {
  form->Session().Board = BoardFrom(picture);
  // repaint() draws at once, where update() would only queue a paint event.
  form->ScreenPB->repaint();
}

QImage MainFormFixture::Square(int col, int row) const {
  // Squares lie edge to edge from the top left of the back buffer, with no board offset.
  return form->BackBuffer().copy(col * TileSize, row * TileSize, TileSize, TileSize);
}

QImage MainFormFixture::Tile(int color, int frame) const {
  return sheet.copy(frame * TileSize, color * TileSize, TileSize, TileSize);
}

bool MainFormFixture::ShowsTileAt(int col, int row) const {
  const TCell& cell = form->Session().Board[col][row];
  // QImage's comparison takes in the format as well as the pixels, so both images must share one.
  return Square(col, row) == Tile(cell.Color, cell.Frame);
}

int MainFormFixture::ScoreTextPixels() const {
  int count = 0;
  const QImage& image = form->BackBuffer();
  // Only exact matches count; a pixel blended with the background is left out.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == ScoreTextColor.rgb()) ++count;
  return count;
}

int MainFormFixture::Score() const { return form->Session().RunningScore; }

QWidget* MainFormFixture::FocusedWidget(QWidget* dialog) {
  // focusWidget() names a widget even while the window is inactive; hasFocus() tells that the
  // focus has really arrived.
  const auto focused = [dialog] {
    const QWidget* widget = dialog->focusWidget();
    return widget != nullptr && widget->hasFocus();
  };
  EXPECT_TRUE(WaitedFor("the focus on one of the dialog's widgets", focused));
  // After a failed wait the caller still gets a widget to send keys to, at worst the dialog
  // itself.
  return dialog->focusWidget() ? dialog->focusWidget() : dialog;
}

void MainFormFixture::AnswerNextModal(std::function<void(QWidget*)> answer) {
  // Replaces any earlier watch, so only one answer can be waiting at a time.
  modalWatch = std::make_unique<QTimer>();
  modalWatch->setInterval(10);
  QObject::connect(modalWatch.get(), &QTimer::timeout, [this, answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // Stopped before the answer runs: an answer that spins the event loop would otherwise be
      // called again by the next timeout.
      modalWatch->stop();
      answer(modal);
    }
  });
  modalWatch->start();
}
