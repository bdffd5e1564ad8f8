// SPDX-License-Identifier: GPL-3.0-or-later
#include <exception>
#include <memory>

#include "ui/program/application.h"
#include "ui/program/command_line.h"
#include "ui/program/display_loss.h"
#include "ui/program/program_folder.h"
#include "ui/program/termination_signals.h"
#include "ui/program/window_decoration.h"
#include "ui/texts/translation.h"
#include "ui/window/main_form.h"
#include "ui/window/title_strip.h"
#include "ui/window/window_icon.h"

int main(int argc, char** argv) {
  const TGameFolders folders = ProgramFolders();
  // Comes before the application object, so a command line answered here needs no display.
  if (const auto status = AnswerCommandLine(argc, argv, folders)) return *status;
  TApplication app(argc, argv);
  const TTranslation translation(folders.DataDir);
  const TTerminationSignals terminationSignals;
  // Null while the form is being built and again once it is reset, so both handlers below, which
  // capture it by reference, test it first.
  std::unique_ptr<TMainForm> mainForm;
  // Without the window, as under the start-up error's box, a signal ends whatever box is up.
  QObject::connect(&terminationSignals, &TTerminationSignals::Received, [&mainForm] {
    if (mainForm)
      mainForm->CloseWithoutQuestion();
    else
      QCoreApplication::exit();
  });
  const TDisplayLoss displayLoss([&mainForm] {
    if (mainForm) mainForm->DisplayLost();
  });
  try {
    mainForm = std::make_unique<TMainForm>(folders);
  } catch (const std::exception& error) {
    TApplication::ShowError(QString::fromStdString(error.what()));
    return 1;
  }
  // Declared outside the form's lifetime because SaveFailed is emitted from the form's destructor.
  bool saveFailed = false;
  QObject::connect(mainForm.get(), &TMainForm::SaveFailed, [&saveFailed] { saveFailed = true; });
  if (DrawsOwnTitleBar()) TTitleStrip::AddTo(*mainForm);
  mainForm->show();
  SetWindowIconAfterFirstPaint(*mainForm, ":/icons/bolvane-256.png");
  const int status = app.exec();
  // Done by hand rather than at the end of scope, so that a failed save has set the flag before
  // the exit status is chosen.
  mainForm.reset();  // saves the table
  // A lost table makes the status 1 even when the event loop ended with 0.
  return saveFailed ? 1 : status;
}
