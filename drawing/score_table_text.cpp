// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/score_table_text.h"

#include <algorithm>

#include "scores/ini/text_encoding.h"

namespace {

constexpr int NameColumns = 15;
constexpr int ScoreColumns = 10;

}  // namespace

std::string FormatScoreLine(const TScoreCell& cell) {
  const std::string score = std::to_string(cell.Score);
  std::string line = cell.Name;
  line.append(std::max(0, NameColumns - Cp949Width(cell.Name)), ' ');
  line += " : ";
  line.append(std::max(0, ScoreColumns - static_cast<int>(score.size())), ' ');
  line += score;
  return line;
}
