/*
 * Feeds the tracker artificial frame times to check its current rate and the average it keeps
 * between being switched on and off.
 */
#include "core/time/FpsTracker.h"

#include <gtest/gtest.h>

namespace Ostrel {
namespace {

TEST(FpsTrackerTest, AveragesTheSamplesSinceItWasSwitchedOn) {
  FpsTracker tracker;
  // Powers of two give frame times that a float holds exactly, so the frames add up to one full
  // second.
  const auto runOneSecondAt = [&](int fps) {
    for (int frame = 0; frame < fps; ++frame) tracker.OnUpdate(1.f / static_cast<float>(fps));
  };
  runOneSecondAt(8);
  for (const int fps : {64, 32}) {
    tracker.ToggleAvgCalculations(true);
    runOneSecondAt(fps);
  }
  tracker.ToggleAvgCalculations(false);
  runOneSecondAt(8);
  EXPECT_EQ(tracker.FPS(), 8);
  // (64 + 32) / 2; the seconds at 8 fall outside, and switching on twice does not restart the
  // average.
  EXPECT_FLOAT_EQ(tracker.CurrentAvgFPS(), 48);
  tracker.ToggleAvgCalculations(true);
  EXPECT_EQ(tracker.CurrentAvgFPS(), 0);
}

}  // namespace
}  // namespace Ostrel
