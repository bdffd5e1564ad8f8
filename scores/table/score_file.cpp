// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/table/score_file.h"

#include <array>
#include <string>

#include "scores/ini/number_text.h"

namespace {

constexpr const char* NameSection = "ScoreName";
constexpr const char* ScoreSection = "Score";

struct TDefaultEntry {
  const char* Name;
  std::int32_t Score;
};

// Indexed by the same number as the keys, so a gap is filled by place and not by rank: a file
// holding nothing but Score0=10 gives 10 in the first cell and 4000 in the second.
constexpr std::array<TDefaultEntry, ScoreCount> Defaults{{
    {"Orimdal", 5000},
    {"Varnip", 4000},
    {"Telquo", 3000},
    {"Morsket", 2000},
    {"Pindral", 1500},
    {"Quasker", 1400},
    {"lubrow", 1300},
    {"KRAVUNI", 1200},
    {"OBBRA", 1100},
    {"Q-Forbant", 1000},
}};

std::string NameKey(int k) { return "Name" + std::to_string(k); }
std::string ScoreKey(int k) { return "Score" + std::to_string(k); }

// A missing key and a text that is no number both end as nullopt and give the default of place k;
// a score of 0 is a value and stays.
std::int32_t ReadScore(const TIniFile& ini, int k) {
  const std::optional<std::string> text = ini.ReadString(ScoreSection, ScoreKey(k));
  const std::optional<std::int32_t> score = text ? ScoreTextToInt(*text) : std::nullopt;
  return score.value_or(Defaults[k].Score);
}

}  // namespace

// Name and score fall back separately, so a name from the file can stand beside a default score.
// Nothing is sorted here.
TScoreList ReadScoreTable(const TIniFile& ini) {
  TScoreList list;
  for (int k = 0; k < ScoreCount; ++k)
    list.Cells[k].Name = ini.ReadString(NameSection, NameKey(k)).value_or(Defaults[k].Name);
  for (int k = 0; k < ScoreCount; ++k) list.Cells[k].Score = ReadScore(ini, k);
  return list;
}

void WriteScoreTable(TIniFile& ini, const TScoreList& list) {
  for (int k = 0; k < ScoreCount; ++k) ini.WriteString(NameSection, NameKey(k), list.Cells[k].Name);
  for (int k = 0; k < ScoreCount; ++k)
    ini.WriteString(ScoreSection, ScoreKey(k), std::to_string(list.Cells[k].Score));
}
