// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The program's own messages: the error box's title, and what it says on the terminal when the
// command line is refused, an answer can't be written, the sound is too large or the display
// went away. The faults of the files themselves are told by the parts that read and write them.
class TMessageTexts {
  Q_DECLARE_TR_FUNCTIONS(TMessageTexts)

 public:
  static QString ErrorTitle();
  static QString UnknownError();
  static QString UnexpectedArgument(const QString& argument);
  static QString SeeHelp(const QString& problem);
  static QString AnswerNotWritten(const QString& reason);
  static QString SoundTooLarge(const QString& file);
  static QString SavedAfterDisplayLoss(const QString& file);
  static QString NotSavedAfterDisplayLoss();
};
