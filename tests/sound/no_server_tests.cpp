// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include "sound_fixture.h"

namespace {

// Global because Qt's message handler is a plain function and cannot carry a fixture pointer.
QStringList messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; }

// Everything Qt says, from before the window is made to the end of the test.
class NoSoundServerTest : public SoundFixture {
 protected:
  void SetUp() override {
    messages.clear();
    // Installed before the window exists, so that complaints made while it starts up are collected
    // too.
    previous_ = qInstallMessageHandler(Collect);
    SoundFixture::SetUp();
  }
  void TearDown() override {
    // The window goes first, while Collect is still in place; only then does the former handler
    // return.
    SoundFixture::TearDown();
    qInstallMessageHandler(previous_);
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

TEST_F(NoSoundServerTest, ARemovalIsSilentAndNothingIsSaidAboutSound) {
  ASSERT_FALSE(qEnvironmentVariable("PULSE_SERVER").isEmpty()) << "run with a server that isn't";
  PressOn(0, 9);
  Tick();
  EXPECT_EQ(Score(), 4);
  // With the first pair gone the stones close up to the left, which puts the second pair at
  // columns 1 and 2.
  PressOn(1, 9);
  Tick();
  EXPECT_EQ(Score(), 8);
  QTest::qWait(500);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "an error was shown";
}

}  // namespace
