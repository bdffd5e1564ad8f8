// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Random values made of pieces that a save writes and loading reads back, each with what it
// reads back as: control characters come back as spaces.

#include <cstddef>
#include <iterator>
#include <random>
#include <string>

struct TRoundTrip {
  std::string Written;
  std::string Read;
};

inline TRoundTrip RandomRoundTrip(std::mt19937& random, std::size_t maxPieces) {
  struct TPiece {
    const char* Written;
    const char* Read;
  };
  static constexpr TPiece Pieces[] = {
      {"a", "a"},  {"Q", "Q"},   {"7", "7"},       {"-", "-"},    {" ", " "},
      {"=", "="},  {";", ";"},   {"[", "["},       {"]", "]"},    {"\"", "\""},
      {"'", "'"},  {"홍", "홍"}, {"길동", "길동"}, {"漢", "漢"},  {"\u3000", "\u3000"},
      {"\t", " "}, {"\n", " "},  {"\r", " "},      {"\x01", " "}, {"\x7F", " "},
  };
  std::uniform_int_distribution<std::size_t> length(0, maxPieces);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(Pieces) - 1);
  TRoundTrip value;
  for (std::size_t n = length(random); n > 0; --n) {
    const TPiece& piece = Pieces[pick(random)];
    value.Written += piece.Written;
    value.Read += piece.Read;
  }
  return value;
}
