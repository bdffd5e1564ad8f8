// SPDX-License-Identifier: GPL-3.0-or-later
// Eyes for the end-to-end test: reads the board and the score table off a screenshot and draws
// the score display the way the game does, so the script can compare pixels instead of guessing
// at them.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/board_picture.h"
#include "drawing/tile_sheet.h"
#include "game/board_geometry.h"
#include "tests/support/key_plan.h"
#include "tests/support/score_label_picture.h"
#include "tests/support/score_table_reading.h"
#include "tests/support/seen_board.h"
#include "ui/program/application.h"

namespace {

// main checks the argument counts by hand, so a change to a command's arguments has to be made
// both here and there.
constexpr const char* Usage =
    "usage: e2e-probe board SHEET SCREENSHOT X Y\n"
    "         prints the tile shown by every board square, the board's corner at (X, Y), as a\n"
    "         board text: a line a row, the colours ('A'.., '.' empty, '?' no tile), a space\n"
    "         and the frames ('0'..'9' 'a'..'e')\n"
    "       e2e-probe largest-group SHEET SCREENSHOT X Y\n"
    "         prints \"COL ROW SIZE\" of a stone of the largest group, nothing when none is left\n"
    "       e2e-probe score-table SCREENSHOT X Y SCORE...\n"
    "         for each line of the score table, the board's corner at (X, Y), and its SCORE\n"
    "         in turn: \"COLUMN SPARE\", the columns before its \" : \" and those still free\n"
    "         at its end, or \"none\" when the score is not whole at any column\n"
    "       e2e-probe score-labels APPDIR OUTDIR TEXT...\n"
    "         saves OUTDIR/score-TEXT.png, the score display showing TEXT\n"
    "       e2e-probe centre X Y COL ROW\n"
    "         prints \"X Y\", the pixel at the centre of square (COL, ROW), the board's corner\n"
    "         at (X, Y)\n"
    "       e2e-probe square COL ROW < BOARD\n"
    "         prints \"C:F\", the colour and frame characters of square (COL, ROW) of a board\n"
    "         as `board` prints it\n"
    "       e2e-probe count unknown|stones|dealt|colours < BOARD\n"
    "         prints how many squares show no tile, show a stone, show a stone at frame 0, or\n"
    "         how many colours the stones show\n"
    "       e2e-probe pair < BOARD\n"
    "         prints \"COL ROW MATE_COL MATE_ROW\" of a group of exactly two stones, the first\n"
    "         not at (0, 0); nothing when there is none\n"
    "       e2e-probe changed COL ROW... < BEFORE AFTER\n"
    "         for two boards one after the other, prints \"(COL, ROW) BEFORE -> AFTER\" of the\n"
    "         first square that differs, other than the squares named; nothing when none does\n"
    "       e2e-probe keys COL ROW < BOARD\n"
    "         for a board as `board` prints it and the keyboard position (COL, ROW): the arrow\n"
    "         keys to the largest group on one line, then the position they reach, the\n"
    "         group's size, 1 if its removal ends the game (else 0) and 1 if it leaves the\n"
    "         keyboard position on a group of two or more (else 0); \"none\" when no group of\n"
    "         two or more is left\n";

// Throws when the screenshot can't be read.
TSeenBoard ReadBoard(char** args) {
  const QImage sheet = LoadTileSheet(std::filesystem::path(args[0]));
  const QImage screenshot(args[1]);
  // The QImage constructor doesn't throw: a file that is missing or can't be decoded shows up as a
  // null image.
  if (screenshot.isNull())
    throw std::runtime_error(std::string("cannot read the screenshot ") + args[1]);
  return TSeenBoard(screenshot, sheet, QPoint(std::atoi(args[2]), std::atoi(args[3])));
}

int PrintSquareCentre(char** args) {
  // TileCentre counts from the board's corner, so the corner given as X Y is added to get a pixel
  // of the screenshot. The arguments come as X Y COL ROW, hence the square at args[2] and args[3].
  const TPixel centre = TileCentre({std::atoi(args[2]), std::atoi(args[3])});
  std::cout << std::atoi(args[0]) + centre.X << ' ' << std::atoi(args[1]) + centre.Y << '\n';
  return EXIT_SUCCESS;
}

// The lines of standard input, BoardHeight at a time, as the boards they describe.
std::vector<TSeenBoard> BoardsOnInput(int count) {
  std::vector<TSeenBoard> boards;
  std::string line;
  for (int board = 0; board < count; ++board) {
    std::string text;
    // The row is tested before getline runs, so the line after a board's last row stays unread for
    // the next board. When the input ends early, the text just has fewer lines.
    for (int row = 0; row < BoardHeight && std::getline(std::cin, line); ++row) text += line + '\n';
    boards.emplace_back(text);
  }
  return boards;
}

// The colour and the frame character the board text gives the square, as "C:F"; the colour
// alone where the text gives no frames.
std::string Token(const TSeenBoard& board, QPoint square) {
  std::istringstream lines(board.Text());
  std::string line;
  // Reads up to and including the square's row, so row 2 takes three calls and leaves the third
  // line in `line`. The lookups below use at(), so a line too short for the square throws instead
  // of reading past its end.
  for (int row = 0; row <= square.y(); ++row) std::getline(lines, line);
  std::string token(1, line.at(static_cast<std::size_t>(square.x())));
  // A line with frames holds BoardWidth colours, a space, then the frames, so the frame of column
  // 3 is at BoardWidth + 4. Colour 'A' with frame '0' gives "A:0".
  if (line.size() > BoardWidth) token += std::string(":") + line.at(BoardWidth + 1 + square.x());
  return token;
}

QPoint SquareArgument(char** args) {
  const QPoint square(std::atoi(args[0]), std::atoi(args[1]));
  // Token converts the column to an unsigned index and counts lines up to the row, so squares off
  // the board are turned away here.
  if (square.x() < 0 || square.x() >= BoardWidth || square.y() < 0 || square.y() >= BoardHeight)
    throw std::invalid_argument(std::string("no square ") + args[0] + ", " + args[1]);
  return square;
}

int PrintSquare(char** args) {
  std::cout << Token(BoardsOnInput(1).front(), SquareArgument(args)) << '\n';
  return EXIT_SUCCESS;
}

int PrintCount(std::string_view kind) {
  // Copied out of the vector, which is gone once this statement ends.
  const TSeenBoard board = BoardsOnInput(1).front();
  std::set<int> colours;
  int unknown = 0, stones = 0, dealt = 0;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const QPoint square(col, row);
      // Taken from the text, where '?' marks a square without a tile, and before the skip below,
      // so it doesn't depend on the colour given for such a square.
      unknown += Token(board, square).front() == '?';
      if (board.Color(square) == EmptyColor) continue;
      ++stones;
      dealt += board.Frame(square) == 0;
      colours.insert(board.Color(square));
    }
  // The counts are gathered in one pass and the kind picks one of them, so an unknown kind is
  // reported after the board has been read.
  if (kind == "unknown")
    std::cout << unknown << '\n';
  else if (kind == "stones")
    std::cout << stones << '\n';
  else if (kind == "dealt")
    std::cout << dealt << '\n';
  else if (kind == "colours")
    std::cout << colours.size() << '\n';
  else
    throw std::invalid_argument("nothing to count called " + std::string(kind));
  return EXIT_SUCCESS;
}

int PrintPair() {
  // Held by value, as the board they come from is gone after this statement.
  const auto groups = BoardsOnInput(1).front().Groups();
  const auto pair =
      std::ranges::find_if(groups, [](const auto& group) { return group.size() == 2; });
  // No pair is not an error: the output stays empty and the exit code tells success.
  if (pair == groups.end()) return EXIT_SUCCESS;
  // The pointer rests at (0, 0) before the test moves it, so that stone is the partner.
  const bool firstAtCorner = pair->front() == QPoint(0, 0);
  // For the group (0, 0), (0, 1) this prints "0 1 0 0". When the corner is the second stone, the
  // order is already right.
  const QPoint stone = firstAtCorner ? pair->back() : pair->front();
  const QPoint mate = firstAtCorner ? pair->front() : pair->back();
  std::cout << stone.x() << ' ' << stone.y() << ' ' << mate.x() << ' ' << mate.y() << '\n';
  return EXIT_SUCCESS;
}

int PrintChangedSquare(int count, char** args) {
  // QPoint has no operator<, which std::set needs, so the squares are kept as pairs.
  std::set<std::pair<int, int>> skipped;
  // main lets this command through with an even argc, so the numbers come in pairs: "changed 3 4 5
  // 6" has argc 6 and count 4, which gives the squares (3, 4) and (5, 6). With count 0 no square
  // is skipped.
  for (int i = 0; i + 1 < count; i += 2) {
    const QPoint square = SquareArgument(args + i);
    skipped.insert({square.x(), square.y()});
  }
  const auto boards = BoardsOnInput(2);
  // Rows are the outer loop, so the first difference is the leftmost one in the topmost row that
  // has any.
  for (int row = 0; row < BoardHeight; ++row)
    for (int col = 0; col < BoardWidth; ++col) {
      const std::string before = Token(boards[0], {col, row}), after = Token(boards[1], {col, row});
      // The tokens hold the frame too, so a stone that merely moved on to another frame counts as
      // changed.
      if (before == after || skipped.contains({col, row})) continue;
      std::cout << '(' << col << ", " << row << ") " << before << " -> " << after << '\n';
      return EXIT_SUCCESS;
    }
  return EXIT_SUCCESS;
}

// Unlike PrintLargestGroup, this lets squares without a tile through; they come out as '?'.
int PrintBoard(char** args) {
  std::cout << ReadBoard(args).Text();
  return EXIT_SUCCESS;
}

int PrintLargestGroup(char** args) {
  const TSeenBoard board = ReadBoard(args);
  // A square that can't be read could split or shrink a group, so the command fails rather than
  // name a wrong one.
  if (!board.AllSquaresKnown()) throw std::runtime_error("a square of the board shows no tile");
  const auto groups = board.Groups();
  if (!groups.empty()) {
    // Takes the first group as the largest, so it relies on Groups() putting that one first.
    const QPoint stone = groups.front().front();
    std::cout << stone.x() << ' ' << stone.y() << ' ' << groups.front().size() << '\n';
  }
  return EXIT_SUCCESS;
}

// Takes the whole command line, as QGuiApplication wants argc and argv. The indexes therefore
// count from the program's name: the screenshot is argv[2], the corner argv[3] and argv[4], and
// the scores start at argv[5].
int PrintScoreColumns(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // for the table's font
  const QImage screenshot(argv[2]);
  if (screenshot.isNull())
    throw std::runtime_error(std::string("cannot read the screenshot ") + argv[2]);
  // Cut to the board, so that the columns found count from the board's left edge and not the
  // screenshot's.
  const QImage boardArea = screenshot.copy(std::atoi(argv[3]), std::atoi(argv[4]),
                                           TBoardPicture::Width, TBoardPicture::Height);
  for (int line = 0; line + 5 < argc; ++line) {
    const int score = std::atoi(argv[line + 5]);
    const std::optional<int> column = ScoreColumn(boardArea, line, score);
    // Tests whether a column was found, not its value, so column 0 is printed as well.
    if (column)
      std::cout << *column << ' ' << SpareColumns(*column, score, boardArea.width()) << '\n';
    else
      std::cout << "none\n";
  }
  return EXIT_SUCCESS;
}

int SaveScoreLabels(int argc, char** argv) {
  TApplication app(argc, argv);
  // absolutePath() leaves no slash at the end of a folder's path, so one is added: "app" under
  // /tmp becomes "/tmp/app/".
  const QString appDir = QDir(argv[2]).absolutePath() + "/";
  const QDir outDir(argv[3]);
  for (int i = 4; i < argc; ++i) {
    const QString file = outDir.filePath(QString("score-%1.png").arg(argv[i]));
    // save() reports failure through its result. The first failure ends the command, and pictures
    // saved before it stay in the folder.
    if (!ScoreLabelPicture(appDir, argv[i]).save(file)) {
      std::cerr << "e2e-probe: cannot write " << qPrintable(file) << '\n';
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}

const char* KeyName(TDirection direction) {
  // Without a default case the compiler can warn when a direction is added but not named here; the
  // return after the switch covers values outside the enumeration.
  switch (direction) {
    case TDirection::Left:
      return "Left";
    case TDirection::Right:
      return "Right";
    case TDirection::Up:
      return "Up";
    case TDirection::Down:
      return "Down";
  }
  return "";
}

int PrintKeys(char** args) {
  // Reads standard input to its end, not BoardHeight lines as BoardsOnInput does, so nothing may
  // follow the board.
  const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  const TSeenBoard board(text);
  if (!board.AllSquaresKnown()) {
    std::cerr << "e2e-probe: a square of the board on standard input is unknown\n";
    return EXIT_FAILURE;
  }
  const auto plan = PlanMove(board.Cells(), {std::atoi(args[0]), std::atoi(args[1])});
  // Having no group left is a valid answer, so it exits with success, unlike the unknown square
  // above.
  if (!plan) {
    std::cout << "none\n";
    return EXIT_SUCCESS;
  }
  // With no keys to press this line is printed empty, so the position and the flags are still on
  // the second line. The keys Left and Up give "Left Up".
  for (std::size_t i = 0; i < plan->Keys.size(); ++i)
    std::cout << (i > 0 ? " " : "") << KeyName(plan->Keys[i]);
  std::cout << '\n'
            << plan->To.Col << ' ' << plan->To.Row << ' ' << plan->GroupSize << ' '
            << (plan->EndsGame ? 1 : 0) << ' ' << (plan->GroupAtKeysAfter ? 1 : 0) << '\n';
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // Without arguments the command is empty, matches nothing below and leads to the usage text.
  const std::string_view command = argc > 1 ? argv[1] : "";
  try {
    // argc counts the program and the command too, so four arguments make 6. With argv + 2,
    // args[0] is the first argument after the command.
    if (command == "board" && argc == 6) return PrintBoard(argv + 2);
    if (command == "largest-group" && argc == 6) return PrintLargestGroup(argv + 2);
    if (command == "score-table" && argc >= 6) return PrintScoreColumns(argc, argv);
    if (command == "score-labels" && argc >= 5) return SaveScoreLabels(argc, argv);
    if (command == "keys" && argc == 4) return PrintKeys(argv + 2);
    if (command == "centre" && argc == 6) return PrintSquareCentre(argv + 2);
    if (command == "square" && argc == 4) return PrintSquare(argv + 2);
    if (command == "count" && argc == 3) return PrintCount(argv[2]);
    if (command == "pair" && argc == 2) return PrintPair();
    if (command == "changed" && argc % 2 == 0) return PrintChangedSquare(argc - 2, argv + 2);
  } catch (const std::exception& error) {
    // Errors thrown by the commands end here as one line on standard error, which keeps them out
    // of the output a script reads.
    std::cerr << "e2e-probe: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  // Reached when the command is unknown or its argument count is wrong; the exit code 2 tells this
  // from a command that failed.
  std::cerr << Usage;
  return 2;
}
