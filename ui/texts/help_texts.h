// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// What --help prints: the game, its options and keys, the files it reads, and where the score
// file is kept and why. Paths come in as they are to be shown.
class THelpTexts {
  Q_DECLARE_TR_FUNCTIONS(THelpTexts)

 public:
  static QString Usage(int bonus, const QString& dataDir, const QString& tileSheet,
                       const QString& clickSound);
  static QString ScoreFileIs(const QString& file);
  static QString BesideProgram();
  static QString NoHomeFolder();
  static QString UnwritableProgram();
  static QString InstalledProgram(const QString& dataDir);
  static QString StartingTable(const QString& file);
};
