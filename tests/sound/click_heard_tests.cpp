// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>

#include "monitor_recorder.h"
#include "sound_fixture.h"

namespace {

using ClickHeardTest = SoundFixture;

constexpr int HeardWithinMs = 150;  // of the tick that removed the group
constexpr int SilenceWatchMs = 600;
constexpr int RemovalsHeard = 12;
constexpr int ClickMs = 250;  // and then some

TEST_F(ClickHeardTest, ARemovalIsHeardSoonAfterItsTickAndARemovalOfNothingIsNot) {
  TMonitorRecorder recorder;
  ASSERT_TRUE(recorder.Running()) << "parec records nothing from the test sink";

  PressOn(2, 9);  // the single stone
  recorder.Listen();
  Tick();
  EXPECT_EQ(Score(), 0);
  EXPECT_FALSE(recorder.WaitForSound(SilenceWatchMs)) << "a click that removed nothing was heard";

  // Every removal, not only the first few: a sound output that waits for a full buffer
  // plays a short click only once enough of them have piled up.
  for (int removal = 1; removal <= RemovalsHeard; ++removal) {
    SCOPED_TRACE(removal);
    SetBoard(kPairsAndASingle);
    PointAtCell(10, 0);  // off the pair, so that pointing at it again marks it
    Tick();
    PressOn(0, 9);
    recorder.Listen();
    Tick();
    EXPECT_EQ(Score(), 4 * removal);
    const auto heard = recorder.WaitForSound(1000);
    ASSERT_TRUE(heard) << "the removal was not heard";
    EXPECT_LE(*heard, HeardWithinMs);
    std::printf("removal %d heard %lld ms after its tick\n", removal,
                static_cast<long long>(*heard));
    QTest::qWait(ClickMs);  // the rest of the click, so the next one is heard on its own
  }
}

}  // namespace
