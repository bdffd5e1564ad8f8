// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_folder.h"

#include <QDir>

#include "drawing/tile_sheet.h"
#include "scores/table/score_file.h"
#include "tests/support/file_bytes.h"
#include "ui/program/program_folder.h"

// Sets up the folder for a trial start, with one case's tile sheet and a score file of fixed
// bytes, and reads the files back by name so that tests can compare the folder before and after.
const QByteArray TAppFolder::ScoreFileBytes =
    "[ScoreName]\r\nName0=\xed\x99\x8d\xea\xb8\xb8\xeb\x8f\x99\r\n[Score]\r\nScore0=77\r\n";

TAppFolder::TAppFolder(const TSheetCase& sheet) {
  sheet.Put(folder_.Path() / TileSheetFileName);
  WriteBytes(folder_.Path() / ScoreFileName, ScoreFileBytes.toStdString());
}

// Nothing is put between the two, so Path() has to end in a separator.
QString TAppFolder::SheetPath() const { return Path() + TileSheetFileName; }

std::map<QString, QByteArray> TAppFolder::Contents() const {
  std::map<QString, QByteArray> contents;
  // Without QDir::System, so that a pipe is never opened.
  for (const QString& name : QDir(Path()).entryList(QDir::Files | QDir::Hidden))
    contents[name] = QByteArray::fromStdString(ReadBytes(folder_.Path() / name.toStdString()));
  return contents;
}
