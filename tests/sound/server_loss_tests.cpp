// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include "sound_fixture.h"

namespace {

using ServerLossTest = SoundFixture;

bool ServerAnswers() {
  QProcess pactl;
  pactl.start("pactl", {"info"});
  // False as well when pactl cannot be started, hangs for 5 seconds or crashes.
  return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
         pactl.exitCode() == 0;
}

TEST_F(ServerLossTest, TheServerGoingAwayUnderAPlayedGameLeavesItPlayingSilently) {
  const qint64 server = qEnvironmentVariableIntValue("BOLVANE_TEST_SOUND_SERVER_PID");
  // An unset variable reads as 0, and kill with 0 would signal the test's own process group.
  ASSERT_GT(server, 0) << "run with-sound-server";
  int removals = 0;
  const auto removeAPair = [&] {
    SetBoard(kPairsAndASingle);
    PointAtCell(10, 0);
    Tick();
    PressOn(0, 9);
    Tick();
    EXPECT_EQ(Score(), 4 * ++removals);
  };
  // One removal while the server still lives, so that the loss hits a game that has already
  // played.
  removeAPair();
  ASSERT_EQ(::kill(static_cast<pid_t>(server), SIGKILL), 0);
  EXPECT_TRUE(QTest::qWaitFor([] { return !ServerAnswers(); }, 5000));
  // At once, while Qt's engine is told; then after it has given the server up and tried again.
  for (const int waitMs : {0, 50, 200, 3500}) {
    // The waits add up: the removals come roughly 0, 50, 250 and 3750 ms after the server stopped
    // answering.
    SCOPED_TRACE(waitMs);
    QTest::qWait(waitMs);
    removeAPair();
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "an error was shown";
}

}  // namespace
