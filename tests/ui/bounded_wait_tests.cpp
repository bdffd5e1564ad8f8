// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMessageBox>
#include <string>

#include "tests/support/bounded_waits.h"

// A wait that runs out says what it waited for.
TEST(BoundedWaits, AWaitThatRunsOutNamesWhatItWaitedFor) {
  const ::testing::AssertionResult waited = WaitedFor(
      "the moon", [] { return false; }, 50);
  EXPECT_FALSE(waited);
  EXPECT_EQ(std::string(waited.message()), "waited 50 ms for the moon");
  EXPECT_TRUE(WaitedFor(
      "nothing", [] { return true; }, 50));
}

// A dialog that nobody answers fails the test, by its title and text, and closes: the test goes
// on instead of holding the run to its time limit.
TEST(BoundedWaits, ADialogNobodyAnswersFailsTheTestAndCloses) {
  static QElapsedTimer shown;
  EXPECT_NONFATAL_FAILURE(
      {
        const TUnansweredDialogGuard guard(300);
        QMessageBox box(QMessageBox::Information, "끝내기", "Unanswered");
        shown.start();
        box.exec();
      },
      "the dialog \"끝내기\" (QMessageBox) saying \"Unanswered\" waited 300 ms for an answer");
  EXPECT_LT(shown.elapsed(), 2000);
}
