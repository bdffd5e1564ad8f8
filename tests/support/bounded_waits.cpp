// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/bounded_waits.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

namespace {

// Keeps window tests from waiting without end. WaitedFor turns a timed-out wait into a gtest
// failure, while TUnansweredDialogGuard polls the active modal widget from a timer, which also
// fires inside a dialog's own event loop.
constexpr int LookEveryMs = 50;

QString Described(const QWidget& dialog) {
  QString text = QString("\"%1\" (%2)").arg(dialog.windowTitle(), dialog.metaObject()->className());
  if (const auto* box = qobject_cast<const QMessageBox*>(&dialog))
    text += QString(" saying \"%1\"").arg(box->text());
  return text;
}

void Close(QWidget& dialog) {
  if (auto* modal = qobject_cast<QDialog*>(&dialog))
    modal->reject();
  else
    dialog.close();
}

}  // namespace

::testing::AssertionResult WaitedFor(const char* what, const std::function<bool()>& condition,
                                     int ms) {
  if (QTest::qWaitFor(condition, ms)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "waited " << ms << " ms for " << what;
}

TUnansweredDialogGuard::TUnansweredDialogGuard(int limitMs) : limitMs_(limitMs) {
  QObject::connect(&timer_, &QTimer::timeout, this, &TUnansweredDialogGuard::Look);
  timer_.start(LookEveryMs);
}

void TUnansweredDialogGuard::Look() {
  QWidget* modal = QApplication::activeModalWidget();
  // A different dialog starts a new count. The QPointer turns null when its dialog is destroyed,
  // so a later one at the same address still counts as new.
  if (modal != dialog_) {
    dialog_ = modal;
    lookedAt_ = 0;
    return;
  }
  // With a limit of 10000 ms, the 200th look after the first sight fails the test.
  if (modal == nullptr || ++lookedAt_ * LookEveryMs < limitMs_) return;
  ADD_FAILURE() << "the dialog " << Described(*modal).toStdString() << " waited " << limitMs_
                << " ms for an answer";
  // A dialog that survives the closing is reported again only after another full limit.
  lookedAt_ = 0;
  Close(*modal);
}
