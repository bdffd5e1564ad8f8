#include <gtest/gtest.h>

#include "monitor_recorder.h"
#include "sound_fixture.h"

namespace {

constexpr int HeardWithinMs = 150;  // of the tick that removed the group
constexpr int SilenceWatchMs = 600;

TEST_F(SoundTest, ARemovalIsHeardSoonAfterItsTickAndARemovalOfNothingIsNot) {
  TMonitorRecorder recorder;
  ASSERT_TRUE(recorder.Running()) << "parec records nothing from the test sink";

  PressOn(2, 9);  // the single stone
  recorder.Listen();
  Tick();
  EXPECT_EQ(Score(), 0);
  EXPECT_FALSE(recorder.WaitForSound(SilenceWatchMs)) << "a click that removed nothing was heard";

  PressOn(0, 9);
  recorder.Listen();
  Tick();
  EXPECT_EQ(Score(), 4);
  const auto heard = recorder.WaitForSound(2000);
  ASSERT_TRUE(heard) << "the removal was not heard";
  EXPECT_LE(*heard, HeardWithinMs);
  std::printf("the click arrived %lld ms after the tick\n", static_cast<long long>(*heard));

  // Heard again on the next removal, not only once.
  PressOn(1, 9);
  recorder.Listen();
  Tick();
  EXPECT_EQ(Score(), 8);
  const auto again = recorder.WaitForSound(2000);
  ASSERT_TRUE(again) << "the second removal was not heard";
  EXPECT_LE(*again, HeardWithinMs);
}

}  // namespace
