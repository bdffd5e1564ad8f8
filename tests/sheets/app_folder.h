#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>

#include "sheet_cases.h"

// The folder the game starts in, with a tile sheet and a score file of known bytes.
class TAppFolder {
 public:
  // The score file holds a first entry that differs from the default table.
  static const QByteArray ScoreFileBytes;

  explicit TAppFolder(const TSheetCase& sheet);

  QString Path() const { return dir_.path() + "/"; }
  QString SheetPath() const;

  void Put(const QString& name, const QByteArray& bytes) const;

  // Every file in the folder with its bytes.
  std::map<QString, QByteArray> Contents() const;

 private:
  QTemporaryDir dir_;
};
