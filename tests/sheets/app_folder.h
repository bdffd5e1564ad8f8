// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <map>

#include "tests/support/sheet_cases.h"
#include "tests/support/temp_folder.h"

// The folder the game starts in, with a tile sheet and a score file of known bytes.
class TAppFolder {
 public:
  // The score file holds a first entry that differs from the default table.
  static const QByteArray ScoreFileBytes;

  explicit TAppFolder(const TSheetCase& sheet);

  QString Path() const { return QString::fromStdString(folder_.AppDir()); }
  QString SheetPath() const;

  // Every regular file in the folder with its bytes.
  std::map<QString, QByteArray> Contents() const;

 private:
  TTempFolder folder_;
};
