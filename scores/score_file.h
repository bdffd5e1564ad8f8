#pragma once

#include <filesystem>

#include "scores/score_list.h"

inline constexpr const char* ScoreFileName = "Bolvane.ini";

// Every entry that the file lacks, or whose score is no number, takes its default; a missing
// or unreadable file gives the whole default table.
void LoadScores(TScoreList& list, const std::filesystem::path& file);

// All or nothing: on failure throws TWriteError("Unable to write to <file>") and the old file
// stays as it was.
void SaveScores(const TScoreList& list, const std::filesystem::path& file);
