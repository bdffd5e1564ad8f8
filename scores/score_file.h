#pragma once

#include <filesystem>

#include "scores/ini_file.h"
#include "scores/score_list.h"

inline constexpr const char* ScoreFileName = "Bolvane.ini";

// The table the file's text holds: every entry that the text lacks, or whose score is no number,
// takes its default.
TScoreList ReadScoreTable(const TIniFile& ini);
void WriteScoreTable(TIniFile& ini, const TScoreList& list);

// Every entry that the file lacks, or whose score is no number, takes its default; a missing
// or unreadable file gives the whole default table.
void LoadScores(TScoreList& list, const std::filesystem::path& file);

// All or nothing: on failure throws TWriteError("Unable to write to <file>") and the old file
// stays as it was.
void SaveScores(const TScoreList& list, const std::filesystem::path& file);
