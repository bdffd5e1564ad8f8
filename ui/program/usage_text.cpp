// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/usage_text.h"

#include "game/scoring.h"
#include "scores/table/score_file.h"
#include "scores/table/score_location.h"

namespace {

QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

QString Why(const TGameFolders& folders, TScorePlace place) {
  switch (place) {
    case TScorePlace::BesideProgram:
      return "beside the program, since its data files are beside it (a build folder or a\n"
             "copy of its own) and you may write to its folder.\n";
    case TScorePlace::NoHomeFolder:
      return "beside the program's data files, since no home folder is known for a data folder.\n";
    case TScorePlace::UnwritableProgram:
      return "in your data folder ($XDG_DATA_HOME/bolvane, ~/.local/share/bolvane when unset),\n"
             "since you may not write to the program's folder.\n";
    case TScorePlace::InstalledProgram:
      return "in your data folder ($XDG_DATA_HOME/bolvane, ~/.local/share/bolvane when unset),\n"
             "since the program is installed: its data files are in " +
             Path(folders.DataDir) + ".\n";
  }
  return {};
}

QString ScorePlace(const TGameFolders& folders) {
  const TScoreLocation location = FindScoreLocation(folders.AppDir, folders.DataDir);
  QString text =
      "The score file is " + Path(location.SaveTo) + ",\n" + Why(folders, location.Place);
  if (location.MakeFolder)
    text += "Until it exists, " + Path(folders.DataDir / ScoreFileName) +
            " is read as the starting table.\n";
  return text;
}

}  // namespace

QString UsageText(const TGameFolders& folders) {
  return "Usage: bolvane [--help | --version] [Qt options, such as -platform NAME]\n"
         "\n"
         "Bolvane, a puzzle game for one player. The group of same-coloured stones under the\n"
         "pointer is marked; removing a group of two or more scores the square of its size,\n"
         "the stones above fall and empty columns close up. Emptying the board earns " +
         QString::number(ClearingBonus) +
         "\n"
         "extra points; the ten best results are kept in a high-score table.\n"
         "\n"
         "Options:\n"
         "  -h, --help     show this help and exit\n"
         "  --version      show the version and exit\n"
         "Qt's own options (-platform, -display, -style, ...) work as Qt documents them.\n"
         "\n"
         "Keys:\n"
         "  arrow keys     move over the stones (the keypad's too)\n"
         "  Space, Return  remove the group there, once while held (keypad Enter too)\n"
         "  Ctrl+N         시작, a new game\n"
         "  Ctrl+H         점수, the score table\n"
         "  Ctrl+Q         끝, quit (after a question)\n"
         "  F1             the About box\n"
         "  Tab            move between the board and the buttons\n"
         "The mouse plays as always: point at a group and click.\n"
         "\n"
         "Files read from " +
         Path(folders.DataDir) + ":\n  " + TileSheetFileName +
         "      the pictures of the stones\n  " + ClickSoundFileName +
         "      the sound of a removal\n"
         "\n" +
         ScorePlace(folders);
}
