// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <string>

#include "app_folder.h"

namespace {

constexpr int StartSeconds = 60;  // a start under the sanitizers on a slow machine included

// The game as installed: its own copy beside the files it is to find.
void PutProgram(const TAppFolder& folder) {
  ASSERT_TRUE(QFile::copy(BOLVANE_BIN_DIR "/bolvane", folder.Path() + "bolvane"));
}

// Presses Return on whatever window has the focus, which is the error box once it is up.
void PressReturn() {
  QProcess xdotool;
  xdotool.start("xdotool", {"key", "Return"});
  ASSERT_TRUE(xdotool.waitForFinished(10000)) << "xdotool did not finish";
}

struct TRun {
  bool Finished = false;
  QProcess::ExitStatus Status = QProcess::NormalExit;
  int ExitCode = 0;
  std::string Errors;
};

// Runs the game on the virtual display and answers its error box; kills it if it stalls.
TRun RunProgram(const TAppFolder& folder) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(folder.Path());
  program.start(folder.Path() + "bolvane", {});
  TRun run;
  QByteArray errors;
  const QDeadlineTimer deadline(StartSeconds * 1000);
  while (!run.Finished && !deadline.hasExpired()) {
    run.Finished = program.waitForFinished(500);
    errors += program.readAllStandardError();
    if (!run.Finished && errors.contains("bolvane: ")) PressReturn();
  }
  if (!run.Finished) {
    program.kill();
    program.waitForFinished();
  }
  run.Status = program.exitStatus();
  run.ExitCode = program.exitCode();
  run.Errors = (errors + program.readAllStandardError()).toStdString();
  return run;
}

TEST(ProgramStart, AnUnusableTileSheetEndsTheProgramWithItsErrorAndStatusOne) {
  for (const TSheetCase& sheetCase : BrokenSheets()) {
    SCOPED_TRACE(sheetCase.Name);
    const TAppFolder folder(sheetCase);
    PutProgram(folder);
    const auto before = folder.Contents();

    const TRun run = RunProgram(folder);
    ASSERT_TRUE(run.Finished) << "stalled; its errors:\n" << run.Errors;
    EXPECT_EQ(run.Status, QProcess::NormalExit) << run.Errors;
    EXPECT_EQ(run.ExitCode, 1) << run.Errors;
    const std::string expected =
        "bolvane: Cannot load the tile sheet " + folder.SheetPath().toStdString() + ": ";
    EXPECT_NE(run.Errors.find(expected), std::string::npos) << run.Errors;
    EXPECT_NE(run.Errors.find(sheetCase.Reason), std::string::npos) << run.Errors;
    EXPECT_EQ(run.Errors.find("Sanitizer"), std::string::npos) << run.Errors;
    EXPECT_EQ(run.Errors.find("runtime error"), std::string::npos) << run.Errors;
    EXPECT_EQ(folder.Contents(), before) << "the score file is left alone";
  }
}

}  // namespace
