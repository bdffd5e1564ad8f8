// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/display_loss.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <utility>

namespace {

TDisplayLoss* active = nullptr;

// The beginnings of the warnings that the xcb and Wayland platform plugins give right before
// they end the process.
constexpr const char* LossWarnings[] = {"The X11 connection broke", "The Wayland connection"};

// Qt's warning that the connection to the display broke.
bool TellsOfLoss(QtMsgType type, const QString& text) {
  if (type != QtWarningMsg) return false;
  for (const char* warning : LossWarnings)
    if (text.startsWith(QLatin1String(warning))) return true;
  return false;
}

bool OnGuiThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

}  // namespace

TDisplayLoss::TDisplayLoss(std::function<void()> lastWords) : lastWords_(std::move(lastWords)) {
  active = this;
  previous_ = qInstallMessageHandler(&TDisplayLoss::OnMessage);
}

TDisplayLoss::~TDisplayLoss() {
  qInstallMessageHandler(previous_);
  active = nullptr;
}

void TDisplayLoss::OnMessage(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
  active->previous_(type, context, text);
  // The game's state belongs to the GUI thread; Qt's warning has only ever come from there.
  if (!TellsOfLoss(type, text) || !OnGuiThread() || std::exchange(active->spoken_, true)) return;
  active->lastWords_();
}
