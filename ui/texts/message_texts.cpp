// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/message_texts.h"

QString TMessageTexts::ErrorTitle() { return tr("Bolvane"); }

QString TMessageTexts::UnknownError() { return tr("An unknown error occurred."); }

QString TMessageTexts::UnexpectedArgument(const QString& argument) {
  return tr("Unexpected argument '%1'").arg(argument);
}

// Wraps a finished message: UnexpectedArgument("x") becomes "Unexpected argument 'x' (see 'bolvane
// --help')".
QString TMessageTexts::SeeHelp(const QString& problem) {
  return tr("%1 (see 'bolvane --help')").arg(problem);
}

QString TMessageTexts::AnswerNotWritten(const QString& reason) {
  return tr("the answer could not be written to standard output (%1)").arg(reason);
}

// The limit is written out in words, so it has to change together with MaxWaveFileBytes, which is
// 1 << 20 bytes.
QString TMessageTexts::SoundTooLarge(const QString& file) {
  return tr("%1 was not read (it is larger than 1 MiB); the game is silent").arg(file);
}

// Names the file only here, where the saving worked; NotSavedAfterDisplayLoss is the counterpart
// without one.
QString TMessageTexts::SavedAfterDisplayLoss(const QString& file) {
  return tr("the display is gone; the high scores are saved in %1").arg(file);
}

QString TMessageTexts::NotSavedAfterDisplayLoss() {
  return tr("the display is gone; the high scores could not be saved");
}
