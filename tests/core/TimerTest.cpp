/*
 * Drives a Timer by hand and checks its events as one ordered list of lines. The fixture
 * subscribes to five events and each handler appends to the same vector, so a missing, doubled or
 * misplaced event breaks the comparison. Time passes only as far as OnUpdate is told.
 * Timer::Format is checked apart from any running timer.
 */
#include "core/time/Timer.h"

#include <gmock/gmock.h>

namespace Ostrel {
namespace {

using testing::ElementsAre;

struct TimerTest : testing::Test {
  TimerTest() {
    listening += timer.OnTimerStarted.Subscribe([this] { seen.emplace_back("started"); });
    listening += timer.OnTimerPaused.Subscribe([this] { seen.emplace_back("paused"); });
    listening += timer.OnTimerStopped.Subscribe([this] { seen.emplace_back("stopped"); });
    listening += timer.OnTimerFinished.Subscribe([this] { seen.emplace_back("finished"); });
    listening += timer.OnDisplayTimer.Subscribe([this](double left, double share, const std::string& text) {
      seen.push_back(
          fmt::format("{} {} {}{}", left, share, text, timer.State() == TimerState::Finished ? "!" : ""));
    });
  }
  Timer timer{"test", 10, true};
  std::vector<std::string> seen;
  // Declared last and so destroyed first, while the vector and the timer that the handlers refer
  // to still exist.
  Subscriptions listening;
};

TEST_F(TimerTest, CountsDownAndFinishesOnce) {
  for (int i = 0; i < 3; ++i) {
    timer.Start();
    timer.OnUpdate(4);
  }
  timer.OnUpdate(4);
  timer.Stop();
  // 12 seconds against a length of 10 leave 0, not -2, while the share runs on to 12 / 10 = 1.2.
  // The repeated Start calls, and the update and the Stop after the end, add nothing.
  EXPECT_THAT(seen, ElementsAre("started", "6 0.4 00:06", "2 0.8 00:02", "0 1.2 00:00!", "finished"));
}

TEST_F(TimerTest, StandsStillWhenPausedAndRestartsSilently) {
  timer.Restart(20);
  timer.OnUpdate(5);
  timer.Pause();
  timer.OnUpdate(5);
  timer.Stop();
  // A negative length keeps the one before, so 20 seconds are left.
  timer.Restart(-1);
  EXPECT_EQ(timer.LeftTime(), 20);
  EXPECT_THAT(seen, ElementsAre("15 0.25 00:15", "paused", "stopped"));
}

TEST(TimerFormatTest, ShowsTheLargestUnits) {
  // 59.9996 rounds up to a whole minute. 90061 is 1 day, 1 hour, 1 minute and 1 second, and the
  // colon form drops the day.
  const std::tuple<double, const char*, const char*> cases[] = {{42, "00:42", "0m 42s"},
                                                                {59.9996, "01:00", "1m 00s"},
                                                                {3725, "01:02:05", "01h 02m"},
                                                                {90061, "01:01:01", "1d 01h 01m"},
                                                                {-3, "00:00", "0m 00s"}};
  for (const auto& [seconds, colons, units] : cases) {
    EXPECT_EQ(Timer::Format(seconds, true), colons);
    EXPECT_EQ(Timer::Format(seconds, false), units);
  }
}

}  // namespace
}  // namespace Ostrel
