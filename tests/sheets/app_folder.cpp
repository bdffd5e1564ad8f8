#include "app_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "drawing/tile_sheet.h"
#include "scores/score_file.h"

const QByteArray TAppFolder::ScoreFileBytes =
    "[ScoreName]\r\nName0=\xed\x99\x8d\xea\xb8\xb8\xeb\x8f\x99\r\n[Score]\r\nScore0=77\r\n";

TAppFolder::TAppFolder(const TSheetCase& sheet) {
  EXPECT_TRUE(dir_.isValid());
  if (sheet.Bytes) Put(TileSheetFileName, *sheet.Bytes);
  Put(ScoreFileName, ScoreFileBytes);
}

QString TAppFolder::SheetPath() const { return Path() + TileSheetFileName; }

void TAppFolder::Put(const QString& name, const QByteArray& bytes) const {
  QFile file(Path() + name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

std::map<QString, QByteArray> TAppFolder::Contents() const {
  std::map<QString, QByteArray> contents;
  const QDir dir(dir_.path());
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    QFile file(dir.filePath(name));
    contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }
  return contents;
}
