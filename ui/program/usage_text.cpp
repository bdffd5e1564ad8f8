// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/usage_text.h"

#include "game/scoring.h"
#include "scores/table/score_file.h"
#include "scores/table/score_location.h"
#include "ui/texts/help_texts.h"

namespace {

// For display only: the path's bytes are read as UTF-8, so the result should not be used to open
// files.
QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

QString Why(const TGameFolders& folders, TScorePlace place) {
  switch (place) {
    case TScorePlace::BesideProgram:
      return THelpTexts::BesideProgram();
    case TScorePlace::NoHomeFolder:
      return THelpTexts::NoHomeFolder();
    case TScorePlace::UnwritableProgram:
      return THelpTexts::UnwritableProgram();
    case TScorePlace::InstalledProgram:
      return THelpTexts::InstalledProgram(Path(folders.DataDir));
  }
  // A place that matches no case adds no reason, and the score file's path is still told.
  return {};
}

QString ScorePlace(const TGameFolders& folders) {
  const TScoreLocation location = FindScoreLocation(folders.AppDir, folders.DataDir);
  QString text = THelpTexts::ScoreFileIs(Path(location.SaveTo)) + Why(folders, location.Place);
  // The starting table in the data folder is mentioned only when the location found has MakeFolder
  // set.
  if (location.MakeFolder) text += THelpTexts::StartingTable(Path(folders.DataDir / ScoreFileName));
  return text;
}

}  // namespace

// The bonus and file names come from the shared constants, so the help follows when they change.
QString UsageText(const TGameFolders& folders) {
  return THelpTexts::Usage(ClearingBonus, Path(folders.DataDir), TileSheetFileName,
                           ClickSoundFileName) +
         ScorePlace(folders);
}
