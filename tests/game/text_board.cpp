// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_board.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Turns pictures into boards and boards into pictures, one character per position. Reading goes
// from BoardFrom through FullPicture, which pads the picture to full size, to ColorOf, which
// refuses unknown characters. Writing goes through Draw, with a function that picks the character
// for a cell. The helpers for marks and frames serve comparisons before and after a move.
char ColorChar(int color) { return color < 0 ? '.' : static_cast<char>('A' + color); }

// The inverse of ColorChar for the sheet's colours and the dot. Anything else throws, so a typing
// error in a picture fails the test at once.
int ColorOf(char c) {
  if (c == '.') return EmptyColor;
  if (c < 'A' || c >= 'A' + SheetColors)
    throw std::invalid_argument(std::string("not a colour: ") + c);
  return c - 'A';
}

// A picture is indexed by row and then column, a board by column and then row, so the indexes swap
// here.
template <typename CharOf>
TPicture Draw(const TBoard& board, CharOf charOf) {
  TPicture picture(BoardHeight, std::string(BoardWidth, '.'));
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) picture[row][col] = charOf(board[col][row]);
  }
  return picture;
}

}  // namespace

// Checks the size but not the characters, so pictures of marks with # can be padded as well. An
// empty picture gives a board of dots.
TPicture FullPicture(const TPicture& picture) {
  const int lines = static_cast<int>(picture.size());
  if (lines > BoardHeight) throw std::invalid_argument("picture taller than the board");
  TPicture full(BoardHeight, std::string(BoardWidth, '.'));
  for (int line = 0; line < lines; ++line) {
    const std::string& text = picture[line];
    if (static_cast<int>(text.size()) > BoardWidth) {
      throw std::invalid_argument("picture wider than the board");
    }
    std::copy(text.begin(), text.end(), full[BoardHeight - lines + line].begin());
  }
  return full;
}

TBoard BoardFrom(const TPicture& picture) {
  const TPicture full = FullPicture(picture);
  TBoard board;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      board[col][row] = TCell{.Color = ColorOf(full[row][col]), .Frame = 0, .Selected = false};
    }
  }
  return board;
}

TPicture ColorsOf(const TBoard& board) {
  return Draw(board, [](const TCell& cell) { return ColorChar(cell.Color); });
}

TPicture MarksOf(const TBoard& board) {
  return Draw(board, [](const TCell& cell) { return cell.Selected ? '#' : '.'; });
}

int CountSelected(const TBoard& board) {
  int count = 0;
  // MarksOf draws a # for a marked position with or without a stone, so empty ones count too.
  for (const std::string& line : MarksOf(board)) count += std::count(line.begin(), line.end(), '#');
  return count;
}

void NumberFrames(TBoard& board) {
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) {
      board[col][row].Frame = (col * BoardHeight + row) % FrameCount;
    }
  }
}

// Lists column by column, as NumberFrames counts, so entry n belongs to column n / 10, row n % 10.
std::vector<int> FramesOf(const TBoard& board) {
  std::vector<int> frames;
  for (int col = 0; col < BoardWidth; ++col) {
    for (int row = 0; row < BoardHeight; ++row) frames.push_back(board[col][row].Frame);
  }
  return frames;
}
