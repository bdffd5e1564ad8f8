// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/help_texts.h"

// All four values go in with one arg() call, which fills the markers in a single pass, so a path
// that itself holds "%3" is shown as it is. That form takes strings only, hence the bonus is
// turned into one. The file names %3 and %4 are each followed by the same six spaces, so their
// descriptions line up only while both names are equally long.
QString THelpTexts::Usage(int bonus, const QString& dataDir, const QString& tileSheet,
                          const QString& clickSound) {
  return tr("Usage: bolvane [--help | --version] [Qt options, such as -platform NAME]\n"
            "\n"
            "Bolvane, a puzzle game for one player. The group of same-coloured stones under the\n"
            "pointer is marked; removing a group of two or more scores the square of its size,\n"
            "the stones above fall and empty columns close up. Emptying the board earns %1\n"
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
            "Files read from %2:\n"
            "  %3      the pictures of the stones\n"
            "  %4      the sound of a removal\n"
            "\n")
      .arg(QString::number(bonus), dataDir, tileSheet, clickSound);
}

// Ends in a comma and a line break: an unfinished sentence, which one of the next four texts
// completes. They therefore begin in lower case and end with a full stop.
QString THelpTexts::ScoreFileIs(const QString& file) {
  return tr("The score file is %1,\n").arg(file);
}

QString THelpTexts::BesideProgram() {
  return tr(
      "beside the program, since its data files are beside it (a build folder or a\n"
      "copy of its own) and you may write to its folder.\n");
}

QString THelpTexts::NoHomeFolder() {
  return tr("beside the program's data files, since no home folder is known for a data folder.\n");
}

// The first line is the same as in InstalledProgram, and only the reason differs; a change to the
// folder named here belongs in both.
QString THelpTexts::UnwritableProgram() {
  return tr(
      "in your data folder ($XDG_DATA_HOME/bolvane, ~/.local/share/bolvane when unset),\n"
      "since you may not write to the program's folder.\n");
}

QString THelpTexts::InstalledProgram(const QString& dataDir) {
  return tr("in your data folder ($XDG_DATA_HOME/bolvane, ~/.local/share/bolvane when unset),\n"
            "since the program is installed: its data files are in %1.\n")
      .arg(dataDir);
}

// A sentence of its own, unlike the endings above. Its "it" is the score file, so it reads rightly
// only after the text that names that file.
QString THelpTexts::StartingTable(const QString& file) {
  return tr("Until it exists, %1 is read as the starting table.\n").arg(file);
}
