// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tests/support/board_text.h"

namespace {

// Every colour marked and not, every frame, a row of empty squares.
TBoard EveryKindOfSquare() {
  // Starts from a default board; the loop then overwrites each position, so nothing here depends
  // on what the constructor leaves.
  TBoard board;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      // Numbers positions down each column. With ten rows, n % 5 == 4 falls on rows 4 and 9 in
      // every column, which makes those two rows wholly empty.
      const int n = col * BoardHeight + row;
      board[col][row] = n % 5 == 4 ? TCell{EmptyColor, 0, false}
                                   : TCell{n % SheetColors, n % FrameCount, n % 3 == 0};
    }
  return board;
}

// Runs the read and turns its outcome into text: the message of an invalid_argument, or "read" if
// nothing was thrown. Another type of exception is not caught and fails the test.
template <typename Read>
std::string Refusal(Read read) {
  try {
    read();
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "read";
}

}  // namespace

// A marked colour is written in lower case, and frames follow the colours after a space, one digit
// each, with a for 10. In row 0, column 1 has n = 10: colour 10 % 7 = 3, a D, unmarked as 10 % 3
// is 1, and frame a.
TEST(BoardText, WritesColoursMarksAndFramesAndReadsThemBack) {
  const TPicture picture = PictureOf(EveryKindOfSquare(), {.Marks = true, .Frames = true});
  EXPECT_EQ(picture[0], "aDGcFBeADgCFbEA 0a50a50a50a50a5");
  EXPECT_EQ(picture[4], "............... ...............");
  EXPECT_EQ(PictureOf(EveryKindOfSquare(), {.Marks = false})[0], "ADGCFBEADGCFBEA");

  const TTextBoard read = ReadBoardText(BoardText(picture));
  EXPECT_TRUE(read.AllKnown());
  EXPECT_EQ(PictureOf(read.Cells, {.Marks = true, .Frames = true}), picture);
}

// The last line of a picture is row 9 and the one above it row 8, so the C lands at (0, 8). The
// frame digit e reads as 14, and a question mark gives a position without a stone that is flagged
// in Unknown.
TEST(BoardText, AShortPictureIsTheBottomLeftCornerWithItsUnknownSquares) {
  const TTextBoard read = ReadPicture({
      "C",
      "aB?............ 0e?............",
  });
  const TCell& marked = read.Cells[0][9];
  EXPECT_EQ(marked.Color, 0);
  EXPECT_EQ(marked.Frame, 0);
  EXPECT_TRUE(marked.Selected);
  EXPECT_EQ(read.Cells[1][9].Color, 1);
  EXPECT_EQ(read.Cells[1][9].Frame, 14);
  EXPECT_FALSE(read.Cells[1][9].Selected);
  EXPECT_EQ(read.Cells[0][8].Color, 2);
  EXPECT_FALSE(read.Cells[2][9].HasStone());
  EXPECT_TRUE(read.Unknown[2][9]);
  EXPECT_FALSE(read.AllKnown());

  // The default options write marks but no frames, so the a stays in lower case and the second
  // half of the line is gone.
  const TPicture written = PictureOf(read.Cells, {}, read.Unknown);
  EXPECT_EQ(written[9], "aB?............");
  EXPECT_EQ(written[8], "C..............");
  EXPECT_EQ(written[0], "...............");
}

TEST(BoardText, RefusesWhatIsNoSquareNamingWhere) {
  // Ten empty lines: the right number of rows, each too short. Dropping the first character leaves
  // nine, so the line count is refused instead.
  const std::string board(BoardHeight, '\n');
  const std::string rows(BoardWidth, '.');
  // Columns count from 1 across the whole line. The frames start at column 17, after 15 squares
  // and a space, so a bad second frame is at column 18.
  const struct {
    const char* what;
    std::function<void()> read;
    std::string refusal;
  } cases[] = {
      {"a colour past the sheet's", [] { ReadPicture({"AH"}); },
       "not a square at line 1, column 2"},
      {"a frame past the last", [] { ReadPicture({"AB............. 0f............."}); },
       "not a frame at line 1, column 18"},
      {"a square too many", [] { ReadPicture({std::string(BoardWidth + 1, 'A')}); },
       "a square right of the board at line 1, column 16"},
      {"a line too many", [] { ReadPicture(TPicture(BoardHeight + 1, "A")); },
       "a line below the board at line 11, column 1"},
      {"a board cut short", [&] { ReadBoardText(board.substr(1)); }, "a board of 9 lines, not 10"},
      {"a line cut short", [&] { ReadBoardText(board); }, "a line cut short at line 1, column 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.read), c.refusal) << c.what;
}
