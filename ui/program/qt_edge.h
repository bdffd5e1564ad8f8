// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

#include "ui/texts/message_texts.h"

// Runs what Qt called the program for: an error it raises ends the event right here and goes to
// `onError` with its message, never unwinding through Qt's signal and event frames.
template <class Handler, class OnError>
void CatchAtQtEdge(Handler&& handler, OnError&& onError) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    onError(QString::fromStdString(error.what()));
  } catch (...) {
    onError(TMessageTexts::UnknownError());
  }
}
