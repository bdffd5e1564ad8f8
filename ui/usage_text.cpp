/*
 * Builds the whole --help text as one string. UsageText joins the fixed part, the names of the
 * files read from the program's folder and, at the end, a paragraph from ScorePlace. That
 * paragraph depends on the player running the program: it asks FindScoreLocation where the scores
 * are saved and words the reason to match. Nothing is printed here; the caller gets the text.
 */
#include "ui/usage_text.h"

#include "drawing/tile_sheet.h"
#include "scores/table/score_location.h"
#include "ui/click_sound.h"

namespace {

// fromStdString reads the bytes as UTF-8.
QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The order of the tests matters: a data folder comes first, and only when the file stays beside
// the program does the missing home folder tell the last two reasons apart.
QString ScorePlace(const QString& appDir) {
  const TScoreLocation location = FindScoreLocation(appDir.toStdString());
  const QString file = Path(location.SaveTo);
  // The one case that also names ReadFrom, since the table is then read from another place than it
  // is saved to until the first save.
  if (location.MakeFolder)
    return "The score file is " + file +
           ",\nin your data folder ($XDG_DATA_HOME/bolvane, ~/.local/share/bolvane when unset),"
           "\nsince you may not write to the program's folder. Until it exists, " +
           Path(location.ReadFrom) + "\nis read as the starting table.\n";
  if (!UserDataHome())
    return "The score file is " + file +
           ",\nbeside the program, since no home folder is known for a data folder.\n";
  return "The score file is " + file +
         ",\nbeside the program, since you may write to its folder.\n";
}

}  // namespace

// The bonus of 1000 and the count of ten are written into the text, so they must follow the game's
// rules by hand. The first + has the QString `appDir` on its right, which makes every later + a
// joining of strings too.
QString UsageText(const QString& appDir) {
  return "Usage: bolvane [--help | --version] [Qt options, such as -platform NAME]\n"
         "\n"
         "Bolvane, a puzzle game for one player. The group of same-coloured stones under the\n"
         "pointer is marked; removing a group of two or more scores the square of its size,\n"
         "the stones above fall and empty columns close up. Emptying the board earns 1000\n"
         "extra points; the ten best results are kept in a high-score table.\n"
         "\n"
         "Options:\n"
         "  -h, --help     show this help and exit\n"
         "  --version      show the version and exit\n"
         "Qt's own options (-platform, -display, -style, ...) work as Qt documents them.\n"
         "\n"
         "Keys:\n"
         "  arrow keys     move over the stones\n"
         "  Space, Return  remove the group there\n"
         "  Ctrl+N         시작, a new game\n"
         "  Ctrl+H         점수, the score table\n"
         "  Ctrl+Q         끝, quit (after a question)\n"
         "  F1             the About box\n"
         "  Tab            move between the board and the buttons\n"
         "The mouse plays as always: point at a group and click.\n"
         "\n"
         "Files read from the program's folder, " +
         appDir + ":\n  " + TileSheetFileName + "      the pictures of the stones\n  " +
         ClickSoundFileName +
         "      the sound of a removal\n"
         "\n" +
         ScorePlace(appDir);
}
