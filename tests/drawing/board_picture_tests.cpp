// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/board_picture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "drawing/score_font.h"
#include "drawing/score_table_text.h"
#include "tests/support/expected_picture.h"
#include "tests/support/score_table_reading.h"
#include "tests/support/sheet_pattern.h"

namespace {

constexpr QRgb Black = 0xFF000000;
// Opaque, because pixel() reports an alpha of 0xFF for an RGB32 image and the tests compare whole
// QRgb values.
constexpr QRgb Lime = 0xFF00FF00;

// Where the table must stand, in pixels. Line i may leave ink on rows 50 + 30 * i up to 76 + 30 *
// i, and the three rows below it, up to the next line, must stay untouched.
constexpr int TableLeft = 100;
constexpr int TableTop = 50;
constexpr int LinePitch = 30;
constexpr int LineHeight = 27;

// A board without stones, for tests that compare only text: nothing but black lies behind the
// table.
TBoard EmptyBoard() {
  TBoard board;
  for (int col = 0; col < BoardWidth; ++col) {
    for (TCell& cell : board[col]) cell.Color = EmptyColor;
  }
  return board;
}

// Every position holds a stone with a colour and a frame of its own; a few are empty.
TBoard MixedBoard() {
  TBoard board;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      board[col][row].Color = (col + row) % SheetColors;
      board[col][row].Frame = (col * 4 + row) % FrameCount;
    }
  }
  // Only the colour is cleared. The frame number stays, so a test can still tell whether an empty
  // position was wrongly advanced.
  for (const auto& [col, row] : {std::pair{0, 0}, {0, 9}, {7, 4}, {14, 0}, {14, 9}}) {
    board[col][row].Color = EmptyColor;
  }
  return board;
}

// Lists the frames column by column, so that two boards can be compared in a single expectation.
std::vector<int> Frames(const TBoard& board) {
  std::vector<int> frames;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) frames.push_back(board[col][row].Frame);
  }
  return frames;
}

// Scans row by row from the top, so the pixel named is the leftmost one of the highest row that
// differs. Sizes are compared first because the loops read both images at coordinates taken from
// `actual`.
std::string FirstDifference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) return "sizes differ";
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return "identical";
}

// Repeats a whole string, since std::string(count, ch) can only repeat a single byte and "가" takes
// three in UTF-8.
std::string Repeated(const std::string& unit, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += unit;
  return text;
}

// Wide names with the scores 5000, 4900, 4800 and so on. The text reaches far to the right, which
// the clearing test depends on.
TScoreList LongTable() {
  TScoreList scores;
  for (int i = 0; i < ScoreCount; ++i) {
    scores.Cells[i] = {std::string(40, 'W'), 5000 - 100 * i};
  }
  return scores;
}

// Mixes Latin, Hangul, empty and overlong names with negative and zero scores. The copy needs
// ScoreCount to be at least seven; entries after the seventh stay as TScoreList creates them.
TScoreList MixedTable() {
  TScoreList scores;
  const TScoreCell cells[] = {
      {"Orimdal", 5000}, {"홍길동", 4000},        {"", 3000}, {"ABCDEFGHIJKLMNOPQRST", 2000},
      {"gypjq", -1500},  {"가나다라마바사아", 1}, {"x", 0}};
  std::copy(std::begin(cells), std::end(cells), scores.Cells.begin());
  return scores;
}

// The table as QPainter draws its text over `picture`, independently of the code under test.
QImage WithTable(QImage picture, const TScoreList& scores) {
  QPainter painter(&picture);
  // Without smoothing a text pixel is either plain Lime or left alone, so pictures can be compared
  // exactly.
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(ScoreTableFont());
  painter.setPen(QColor::fromRgb(Lime));
  painter.setLayoutDirection(Qt::LeftToRight);
  const QFontMetricsF metrics(painter.font(), &picture);
  for (int i = 0; i < ScoreCount; ++i) {
    // The room given to a line is what lies right of TableLeft, not the whole width of the
    // picture. A name is shortened to fit this room.
    const TScoreLine line =
        FormatScoreLine(scores.Cells[i], metrics, TBoardPicture::Width - TableLeft);
    // drawText() takes the baseline at the left, so the ascent is added to turn the top of the
    // line into its baseline.
    const QPointF start(TableLeft, TableTop + LinePitch * i + painter.fontMetrics().ascent());
    painter.drawText(start, line.Name);
    // The score is drawn by a call of its own at ScoreLeft, so the direction of the name's text
    // cannot move it.
    painter.drawText(start + QPointF(line.ScoreLeft, 0), line.Score);
  }
  return picture;
}

bool HasLime(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == Lime) return true;
    }
  }
  return false;
}

// Counts the presents and keeps the picture as it was at the last one. Members are initialised in
// the order they are declared, so sheet_ has to come before picture_, which is built from it, and
// the two members the callback writes come before it as well.
class BoardPictureTest : public ::testing::Test {
 protected:
  QImage sheet_ = MakeTileSheet();
  int presents_ = 0;
  // A QImage copy shares its pixels only until one side is painted on, so later drawing into the
  // back buffer does not change this one.
  QImage presented_;
  TBoardPicture picture_{sheet_, [this] {
                           ++presents_;
                           presented_ = picture_.BackBuffer();
                         }};
};

TEST_F(BoardPictureTest, DrawBoardReplacesEverythingWithTilesOnBlack) {
  TBoard full = MixedBoard();
  for (int col = 0; col < BoardWidth; ++col) {
    // Raises colours below 0 to 0, so that a tile first stands where the second board has none and
    // DrawBoard() must paint it black again.
    for (TCell& cell : full[col]) cell.Color = std::max(cell.Color, 0);
  }
  picture_.DrawBoard(full);
  picture_.DrawScores(LongTable());
  ASSERT_TRUE(HasLime(picture_.BackBuffer().copy(TBoardPicture::Width - TileSize, 0, TileSize,
                                                 TBoardPicture::Height)))
      << "the table should reach the last column of tiles, so that clearing it is seen";

  const TBoard board = MixedBoard();
  picture_.DrawBoard(board);
  EXPECT_EQ(picture_.BackBuffer().format(), QImage::Format_RGB32);
  EXPECT_TRUE(picture_.BackBuffer() == ExpectedPicture(board, sheet_))
      << FirstDifference(picture_.BackBuffer(), ExpectedPicture(board, sheet_));
}

TEST_F(BoardPictureTest, AnimateSelectionAdvancesAndRedrawsOnlyMarkedStones) {
  TBoard board = MixedBoard();
  // Three of the marked stones touch each other and one stands apart, so a redraw that spills into
  // a neighbouring tile shows up.
  const std::pair<int, int> marked[] = {{3, 2}, {3, 3}, {4, 3}, {12, 8}};
  for (const auto& [col, row] : marked) board[col][row].Selected = true;
  // The last frame has to wrap round to 0, which is checked by itself at the end.
  board[3][3].Frame = FrameCount - 1;
  board[7][4].Selected = true;  // empty: neither advanced nor drawn
  picture_.DrawBoard(board);
  picture_.DrawScores(LongTable());
  // Taken with the table already drawn: a redrawn tile covers the text above it, and text outside
  // the marked tiles must survive.
  const QImage before = picture_.BackBuffer();
  // AnimateSelection() advances the frames in the board it is given, so the old values have to be
  // saved first.
  const TBoard old = board;

  picture_.AnimateSelection(board);

  QImage expected = before;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      const TCell& was = old[col][row];
      const bool animated = was.HasStone() && was.Selected;
      EXPECT_EQ(board[col][row].Frame, animated ? (was.Frame + 1) % FrameCount : was.Frame)
          << col << ", " << row;
      // The board already holds the advanced frame here, so the expected tile is the new one.
      if (animated) DrawExpectedTile(expected, sheet_, col, row, board[col][row]);
    }
  }
  EXPECT_EQ(board[3][3].Frame, 0);
  EXPECT_TRUE(picture_.BackBuffer() == expected)
      << FirstDifference(picture_.BackBuffer(), expected);
}

TEST_F(BoardPictureTest, AnimateSelectionWithNothingMarkedOnlyPresents) {
  TBoard board = MixedBoard();
  picture_.DrawBoard(board);
  picture_.DrawScores(LongTable());
  const QImage before = picture_.BackBuffer();
  const int presentsBefore = presents_;

  picture_.AnimateSelection(board);

  EXPECT_EQ(presents_, presentsBefore + 1);
  EXPECT_TRUE(picture_.BackBuffer() == before);
  // Compared with a newly built board, because `board` itself is what the call might have changed.
  EXPECT_EQ(Frames(board), Frames(MixedBoard()));
}

TEST_F(BoardPictureTest, EveryStepPresentsOnceWhenFinished) {
  TBoard board = MixedBoard();
  // Without a marked stone AnimateSelection() would leave the picture as it is, and the check that
  // each step changes it would fail.
  board[5][5].Selected = true;
  const TScoreList scores = LongTable();
  // The order matters: the board is drawn first, then one of its stones advances, then the table
  // is written over it, so each step finds something to change.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"DrawBoard", [&] { picture_.DrawBoard(board); }},
      {"AnimateSelection", [&] { picture_.AnimateSelection(board); }},
      {"DrawScores", [&] { picture_.DrawScores(scores); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    const int presentsBefore = presents_;
    const QImage before = picture_.BackBuffer();
    step();
    EXPECT_EQ(presents_, presentsBefore + 1);
    EXPECT_FALSE(picture_.BackBuffer() == before) << "the step should change the picture";
    // presented_ was copied inside the callback. Had anything been drawn after the callback ran,
    // the back buffer would now differ from that copy.
    EXPECT_TRUE(presented_ == picture_.BackBuffer()) << "presented before drawing was done";
  }
}

TEST_F(BoardPictureTest, ChangedIsWhatTheLastStepRedrew) {
  TBoard board = MixedBoard();
  for (const auto& [col, row] : {std::pair{3, 2}, {12, 8}, {7, 4}}) board[col][row].Selected = true;
  const QRegion whole(0, 0, TBoardPicture::Width, TBoardPicture::Height);
  picture_.DrawBoard(board);
  EXPECT_EQ(picture_.Changed(), whole);
  picture_.AnimateSelection(board);  // (7, 4) is empty: neither drawn nor changed
  // Tiles are 40 pixels wide and high, so column 3, row 2 starts at (120, 80) and column 12, row 8
  // at (480, 320).
  EXPECT_EQ(picture_.Changed(), QRegion(120, 80, 40, 40) + QRegion(480, 320, 40, 40));
  picture_.DrawScores(LongTable());
  EXPECT_EQ(picture_.Changed(), whole);
  board.ClearMarks();
  picture_.AnimateSelection(board);
  // The region belongs to the last step alone: the whole picture reported by DrawScores() must not
  // linger when nothing is redrawn.
  EXPECT_TRUE(picture_.Changed().isEmpty());
}

TEST_F(BoardPictureTest, RejectsStonesOutsideTheSheet) {
  // One colour past the last, one frame past the last, and one frame before the first. In each
  // case the other value is valid, so it cannot be the cause of the exception.
  for (const auto& [color, frame] : {std::pair{SheetColors, 0}, {0, FrameCount}, {0, -1}}) {
    TBoard board;
    board[2][2] = {color, frame, false};
    EXPECT_THROW(picture_.DrawBoard(board), std::out_of_range) << color << ", " << frame;
  }
}

TEST(BoardPicture, RejectsTooSmallTileSheet) {
  // Each sheet is a single pixel short of 600 x 280, one in width and the other in height. The
  // constructor itself must throw, so the fixture is not used here.
  EXPECT_THROW(TBoardPicture(MakeTileSheet(599, 280), [] {}), std::invalid_argument);
  EXPECT_THROW(TBoardPicture(MakeTileSheet(600, 279), [] {}), std::invalid_argument);
}

TEST_F(BoardPictureTest, DrawScoresWritesLimeLinesFromTheirTopLeftCorners) {
  picture_.DrawBoard(MixedBoard());
  // A picture of the board alone; whatever differs from it later is ink of the table.
  const QImage board = picture_.BackBuffer();
  const TScoreList scores = MixedTable();
  picture_.DrawScores(scores);
  const QImage& shown = picture_.BackBuffer();

  std::array<QRect, ScoreCount> ink;
  int strayPixels = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == board.pixel(x, y)) continue;
      const int line = (y - TableTop) / LinePitch;
      const bool inBand = y >= TableTop && line < ScoreCount &&
                          y < TableTop + LinePitch * line + LineHeight && x >= TableLeft;
      if (shown.pixel(x, y) != Lime || !inBand) {
        // Only the first stray pixel is reported with its place, to keep a badly wrong picture
        // from flooding the log; the total is checked after the loop.
        if (strayPixels++ == 0) ADD_FAILURE() << "stray pixel at " << x << ", " << y;
        continue;
      }
      // Grows the line's bounding box. A default QRect is null, and uniting it with a pixel gives
      // just that pixel.
      ink[line] |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_EQ(strayPixels, 0);
  for (int line = 0; line < ScoreCount; ++line) {
    SCOPED_TRACE(line);
    const int top = TableTop + LinePitch * line;
    ASSERT_FALSE(ink[line].isEmpty());
    // Glyphs need not fill the top of their line, so a few rows of slack are allowed; the same
    // goes for the left edge below.
    EXPECT_LE(ink[line].top(), top + 6);
    // With an empty name the first ink belongs to the score part, far right of TableLeft.
    if (!scores.Cells[line].Name.empty()) {
      EXPECT_LE(ink[line].left(), TableLeft + 4);
    }
  }
}

TEST_F(BoardPictureTest, DrawScoresAgainGivesTheSamePicture) {
  picture_.DrawBoard(MixedBoard());
  picture_.DrawScores(MixedTable());
  const QImage once = picture_.BackBuffer();
  // The text is drawn on top of itself. Blended edges would grow stronger the second time, while
  // plain Lime over Lime changes nothing.
  picture_.DrawScores(MixedTable());
  EXPECT_TRUE(picture_.BackBuffer() == once) << FirstDifference(picture_.BackBuffer(), once);
}

// The table's ink is worked out once and reused: it must still come out as the text drawn over
// the board of the moment, and a table that changed must be drawn anew.
TEST_F(BoardPictureTest, DrawScoresDrawsTheTextOverEachBoardAndFollowsTheTable) {
  TBoard otherBoard = MixedBoard();
  for (int col = 0; col < BoardWidth; ++col) {
    for (TCell& cell : otherBoard[col]) {
      // Shifts the colours but leaves the empty positions empty, so the same table now lies over
      // different pixels.
      if (cell.HasStone()) cell.Color = (cell.Color + 3) % SheetColors;
    }
  }
  TScoreList oneScoreChanged = MixedTable();
  // The names stay the same, so ink looked up by name alone would show the old score.
  oneScoreChanged.Cells[ScoreCount - 1].Score = 7;
  // The steps run on one picture in this order, and each depends on what the step before left
  // behind: first the table repeats over a new board, then it changes, returns, and changes by a
  // single score.
  const struct {
    const char* name;
    TBoard board;
    TScoreList scores;
  } steps[] = {
      {"first table", MixedBoard(), MixedTable()},
      {"same table over another board", otherBoard, MixedTable()},
      {"another table", MixedBoard(), LongTable()},
      {"first table again", otherBoard, MixedTable()},
      {"one score changed", otherBoard, oneScoreChanged},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    picture_.DrawBoard(step.board);
    picture_.DrawScores(step.scores);
    const QImage expected = WithTable(ExpectedPicture(step.board, sheet_), step.scores);
    EXPECT_TRUE(picture_.BackBuffer() == expected)
        << FirstDifference(picture_.BackBuffer(), expected);
  }
}

// Names of the same display width, with and without Hangul, must put " : " and the score on the
// same pixels.
TEST_F(BoardPictureTest, DrawScoresKeepsColumnsAlignedAcrossHangul) {
  // Each name is seven columns wide, a Hangul syllable counting as two: 7, 3 * 2 + 1 and 2 + 5.
  TScoreList scores;
  scores.Cells[0] = {"ABCDEFG", 1234};
  scores.Cells[1] = {"홍길동a", 1234};
  scores.Cells[2] = {"가ABCDE", 1234};
  picture_.DrawBoard(EmptyBoard());
  picture_.DrawScores(scores);

  // The strip starts at x = 100 + 8 * 14 = 212, past the end of the seven-column names, so it
  // holds only padding, the separator and the score.
  const int afterNames = TableLeft + 8 * 14;
  const QRect tail(afterNames, TableTop, TBoardPicture::Width - afterNames, LinePitch);
  const QImage first = picture_.BackBuffer().copy(tail);
  // Three strips without ink would also be equal, so the first one must show some text.
  ASSERT_TRUE(HasLime(first)) << "no text right of the names";
  for (int line = 1; line < 3; ++line) {
    EXPECT_TRUE(picture_.BackBuffer().copy(tail.translated(0, LinePitch * line)) == first)
        << "line " << line;
  }
}

// Whatever a name holds, the score stands where the table's rule puts it, right of the name
// padded to 15 columns, and the name shows what would act as U+FFFD, in its own direction.
TEST_F(BoardPictureTest, DrawScoresLeavesEachScoreInItsColumnWhateverTheNameHolds) {
  const struct {
    std::string Name;
    const char* Shown;
  } cases[] = {
      {"plain", "plain"},
      {"Bob\u202E0009", "Bob\uFFFD0009"},
      {"\u202Eabc", "\uFFFDabc"},
      {"\u202Babc", "\uFFFDabc"},
      {"ab\u2067cd", "ab\uFFFDcd"},
      {"\u2069\u202Cpop", "\uFFFD\uFFFDpop"},
      {"שלום", "שלום"},
      {"مرحبا 12", "مرحبا 12"},
      {"x\u200By\u2028z", "x\uFFFDy\uFFFDz"},
      {"tab\tnew\nline", "tab\uFFFDnew\uFFFDline"},
  };
  TScoreList scores;
  // Takes one case for each line of the table, so `cases` must have at least ScoreCount entries.
  for (int i = 0; i < ScoreCount; ++i) scores.Cells[i] = {cases[i].Name, 1};
  picture_.DrawBoard(EmptyBoard());
  picture_.DrawScores(scores);

  // The names shown as their visible text in an isolate, drawn apart.
  QImage names(picture_.BackBuffer().size(), QImage::Format_RGB32);
  names.fill(Qt::black);
  {
    // The inner block ends the painter before `names` is read below.
    QPainter painter(&names);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(ScoreTableFont());
    painter.setPen(QColor::fromRgb(Lime));
    for (int line = 0; line < ScoreCount; ++line) {
      painter.drawText(TableLeft, TableTop + LinePitch * line + painter.fontMetrics().ascent(),
                       "\u2068" + QString::fromUtf8(cases[line].Shown) + "\u2069");
    }
  }
  // Fifteen spaces measure the padded name column. The comparison stops there, because `names`
  // holds no scores.
  const int nameWidth = QFontMetrics(ScoreTableFont()).horizontalAdvance(QString(15, ' '));
  for (int line = 0; line < ScoreCount; ++line) {
    SCOPED_TRACE(cases[line].Name);
    EXPECT_EQ(ScoreColumn(picture_.BackBuffer(), line, 1), 15);
    const QRect name(TableLeft, TableTop + LinePitch * line, nameWidth, LinePitch);
    EXPECT_TRUE(picture_.BackBuffer().copy(name) == names.copy(name)) << "the name shows otherwise";
  }
}

// A name that would take its score past the picture's edge is cut, and only as far as the whole
// score needs: a name one column narrower shows whole.
TEST_F(BoardPictureTest, DrawScoresShortensANameOnlyAsFarAsItsScoreNeeds) {
  // The separator and a score padded to ten characters take 13 columns; INT_MIN has eleven
  // characters and takes 14. A Hangul syllable fills two columns, so cutting one may leave a
  // single column unused.
  const struct {
    std::string Name;
    std::int32_t Score;
    int MostSpareColumns;  // one column less than a grapheme of the name takes
  } cases[] = {
      {std::string(200, 'L'), 9000, 0},
      {std::string(30, 'L'), 1, 0},
      {Repeated("가", 100), INT_MIN, 1},
  };
  TScoreList scores;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    scores.Cells[i] = {cases[i].Name, cases[i].Score};
  }
  picture_.DrawBoard(EmptyBoard());
  picture_.DrawScores(scores);
  for (std::size_t line = 0; line < std::size(cases); ++line) {
    SCOPED_TRACE(line);
    // Holds no value when the whole score is not found on the line, so it must be checked before
    // it is dereferenced.
    const std::optional<int> column =
        ScoreColumn(picture_.BackBuffer(), static_cast<int>(line), cases[line].Score);
    ASSERT_TRUE(column) << "the score is not whole on its line";
    // A negative number would mean that the score runs past the edge, and one above the limit that
    // another grapheme of the name would have fitted.
    const int spare = SpareColumns(*column, cases[line].Score, TBoardPicture::Width);
    EXPECT_GE(spare, 0);
    EXPECT_LE(spare, cases[line].MostSpareColumns);
  }
}

}  // namespace
