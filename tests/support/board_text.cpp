// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/board_text.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Converts between a TBoard and its text form in both directions. Reading ends in ReadPicture,
// which brings the picture to the board's size with FullPicture and decodes it square by square;
// ReadBoardText first splits a single string into lines for it. Writing goes through PictureOf and
// then BoardText. Pictures are indexed [row][col] but boards and flags [col][row], so every
// crossing swaps the two. A bad square is refused with its line and column counted from 1.
constexpr char Empty = '.';
constexpr char NotKnown = '?';
constexpr std::string_view FrameChars = "0123456789abcde";
// A frame's character is found by its index, so there must be exactly one for each frame: 'c' is
// frame 12.
static_assert(FrameChars.size() == FrameCount);

[[noreturn]] void Refuse(std::string_view what, int line, int col) {
  throw std::invalid_argument(std::string(what) + " at line " + std::to_string(line + 1) +
                              ", column " + std::to_string(col + 1));
}

char ColorChar(const TCell& cell, bool marks) {
  // A mark on an empty square is lost here; MarksOf is the one that shows it.
  if (!cell.HasStone()) return Empty;
  // Colour 2 gives 'C', or 'c' when the cell is marked and marks are asked for.
  return static_cast<char>((marks && cell.Selected ? 'a' : 'A') + cell.Color);
}

char FrameChar(const TCell& cell) {
  // at() throws std::out_of_range for a frame that has no character, rather than writing a wrong
  // one.
  return cell.HasStone() ? FrameChars.at(static_cast<std::size_t>(cell.Frame)) : Empty;
}

// Reads the square `at` from its colour and, when there are any, the frames of its row: from
// the picture's line `line`.
void ReadSquare(char color, const std::string* frames, TBoardPosition at, int line,
                TTextBoard& board) {
  const int col = at.Col;
  TCell& cell = board.Cells[col][at.Row];
  // Set before anything is decoded, so the early returns leave an empty cell, and a stone in a row
  // without frames keeps frame 0.
  cell = TCell{EmptyColor, 0, false};
  if (color == NotKnown) {
    board.Unknown[col][at.Row] = true;
    return;
  }
  // For '.' and '?' alike, the frame character is not looked at.
  if (color == Empty) return;
  const bool marked = color >= 'a' && color < 'a' + SheetColors;
  if (!marked && (color < 'A' || color >= 'A' + SheetColors)) Refuse("not a square", line, col);
  cell.Color = color - (marked ? 'a' : 'A');
  cell.Selected = marked;
  if (frames == nullptr) return;
  const std::size_t frame = FrameChars.find(frames->at(static_cast<std::size_t>(col)));
  // The frames start after BoardWidth squares and one space, so the reported column is shifted by
  // that much.
  if (frame == std::string_view::npos) Refuse("not a frame", line, BoardWidth + 1 + col);
  cell.Frame = static_cast<int>(frame);
}

}  // namespace

bool TTextBoard::AllKnown() const {
  return std::ranges::none_of(Unknown, [](const auto& column) {
    return std::ranges::any_of(column, [](bool unknown) { return unknown; });
  });
}

TPicture FullPicture(const TPicture& picture) {
  const int lines = static_cast<int>(picture.size());
  // Checked before any line is placed, since the row BoardHeight - lines + line would otherwise be
  // negative.
  if (lines > BoardHeight) Refuse("a line below the board", BoardHeight, 0);
  TPicture full(BoardHeight, std::string(BoardWidth, Empty));
  for (int line = 0; line < lines; ++line) {
    const std::string& text = picture[line];
    const int width = static_cast<int>(text.size());
    // Both the exact length and the space are needed: a framed line has to span the full width of
    // the board, and it is kept as it stands.
    const bool framed = width == 2 * BoardWidth + 1 && text[BoardWidth] == ' ';
    if (width > BoardWidth && !framed) Refuse("a square right of the board", line, BoardWidth);
    full[BoardHeight - lines + line] = framed ? text : text + full[0].substr(text.size());
  }
  return full;
}

TTextBoard ReadPicture(const TPicture& picture) {
  const TPicture full = FullPicture(picture);
  const int firstLine = BoardHeight - static_cast<int>(picture.size());
  TTextBoard board;
  for (int row = 0; row < BoardHeight; ++row) {
    const std::string& line = full[row];
    const std::string frames = line.size() > BoardWidth ? line.substr(BoardWidth + 1) : "";
    for (int col = 0; col < BoardWidth; ++col)
      ReadSquare(line[col], frames.empty() ? nullptr : &frames, {col, row}, row - firstLine, board);
  }
  return board;
}

TTextBoard ReadBoardText(std::string_view text) {
  TPicture lines;
  for (std::size_t start = 0; start < text.size();) {
    // find gives npos when no newline is left, and min turns that into the end of the text. The
    // last line may therefore lack its newline, and a final newline adds no empty line.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Unlike ReadPicture, a board text must hold the whole board, so missing lines and short lines
  // are errors here, not empty squares.
  if (static_cast<int>(lines.size()) != BoardHeight)
    throw std::invalid_argument("a board of " + std::to_string(lines.size()) + " lines, not " +
                                std::to_string(BoardHeight));
  for (int row = 0; row < BoardHeight; ++row)
    if (lines[row].size() < BoardWidth)
      Refuse("a line cut short", row, static_cast<int>(lines[row].size()));
  return ReadPicture(lines);
}

TPicture PictureOf(const TBoard& board, TWritten written, const TSquareFlags& unknown) {
  TPicture picture;
  for (int row = 0; row < BoardHeight; ++row) {
    std::string colors, frames;
    for (int col = 0; col < BoardWidth; ++col) {
      const TCell& cell = board[col][row];
      // The flag is asked before the cell, because an unknown square's cell looks just like an
      // empty one.
      const bool known = !unknown[col][row];
      colors += known ? ColorChar(cell, written.Marks) : NotKnown;
      frames += known ? FrameChar(cell) : NotKnown;
    }
    picture.push_back(written.Frames ? colors + ' ' + frames : colors);
  }
  return picture;
}

std::string BoardText(const TPicture& picture) {
  std::string text;
  for (const std::string& line : picture) text += line + '\n';
  return text;
}

TBoard BoardFrom(const TPicture& picture) { return ReadPicture(picture).Cells; }

TPicture ColorsOf(const TBoard& board) { return PictureOf(board, {.Marks = false}); }

TPicture MarksOf(const TBoard& board) {
  TPicture marks(BoardHeight, std::string(BoardWidth, Empty));
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row)
      if (board[col][row].Selected) marks[row][col] = '#';
  return marks;
}
