// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/tile_sheet.h"
#include "tests/support/board_text.h"
#include "tests/support/bounded_waits.h"
#include "tests/support/temp_folder.h"
#include "ui/window/main_form.h"

// A single pair at the bottom left of an otherwise empty board: clearing it ends the game.
inline const TPicture kOnlyAPair = {"AA............."};

// Colour 0 ('A') forms a group of five in the middle; every other stone is of colour 1 to 3 and
// has no neighbour of its own colour, so no other click removes anything.
inline const TPicture kFive = {
    "BCDBCDBCDBCDBCD", "DBCDBCDBCDBCDBC", "CDBCDBCDBCDBCDB", "BCDBCDAAABCDBCD", "DBCDBCDAADBCDBC",
    "CDBCDBCDBCDBCDB", "BCDBCDBCDBCDBCD", "DBCDBCDBCDBCDBC", "CDBCDBCDBCDBCDB", "BCDBCDBCDBCDBCD",
};

// A pair up the left edge and a single stone beside it, an empty column, then a column of three
// and a last single stone.
inline const TPicture kGapped = {
    "...C...........",
    "A..C...........",
    "AB.CB..........",
};

// kFive with a pair of colour 0 at the top left as well.
inline const TPicture kMixed = [] {
  TPicture rows = kFive;
  rows[0].replace(0, 2, "AA");
  return rows;
}();

// A shown main window on a seeded deal, in a folder of its own, with the timer stopped so the
// test drives every tick.
class MainFormFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void StartForm();
  void PointAt(int x, int y);
  void PointAtCell(int col, int row) {
    const TPixel centre = TileCentre({col, row});
    PointAt(centre.X, centre.Y);
  }
  void Press();
  void Tick() { form->TickGame(); }
  // The board of kOnlyAPair with a press on the pair waiting: the next tick ends the game.
  void PressOnTheOnlyPair();
  // Ends a game of kOnlyAPair with `name` entered while the score file can't be written, and
  // closes the message of the failed save: the entry waits for the next save. The file is left
  // read-only.
  void EnterAScoreThatIsNotSaved(const QString& name);

  void SetBoard(const TPicture& picture);
  QImage Square(int col, int row) const;
  QImage Tile(int color, int frame) const;
  bool ShowsTileAt(int col, int row) const;
  // Pixels in the colour of the score table's text.
  int ScoreTextPixels() const;
  int Score() const;

  // Runs `answer` on the next modal widget to appear, from inside its event loop; a watch
  // still waiting when the test ends is dropped.
  void AnswerNextModal(std::function<void(QWidget*)> answer);
  // The widget of `dialog` that has the keyboard focus, once the window system has given it: a
  // key sent before would reach an edit box whose focus-in then selects what the key typed.
  static QWidget* FocusedWidget(QWidget* dialog);

  TTempFolder folder;
  const std::filesystem::path dir = folder.Path();
  const QString appDir = QString::fromStdString(folder.AppDir());
  std::unique_ptr<TMainForm> form;
  QImage sheet;
  std::unique_ptr<QTimer> modalWatch;
};
