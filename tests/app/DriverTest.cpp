// The playtest driver itself: starting over in one process, and its profile of a long run.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "platform/base/Json.h"
#include "playtest/Playtest.h"

namespace Tamsel {
namespace {

using testing::IsEmpty;
using testing::Not;

using Steps = std::vector<std::string_view>;
/// The bot draws on the driver's choices, and the events' timers tell the clock.
const Steps kVisit = {"set level 3",  "launch", "play", "autoplay", "kill",
                      "set level 45", "launch", "home", "state"};

/// The answer to the last step.
Json Play(Playtest& playtest, const Steps& steps) {
  Json answer;
  for (const std::string_view step : steps) answer = playtest.Run(step);
  return answer;
}

TEST(Driver, AResetStartsOverAsANewDriverWould) {
  for (const bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "into the classic mode" : "out of the classic mode");
    Playtest used({.game = {.classic = !classic}});
    Play(used, {"set level 12", "set coins 0", "network off", "launch", "away 90000", "kill"});
    EXPECT_THAT(used.Errors(), Not(IsEmpty()));

    used.Run(classic ? "reset classic" : "reset");
    EXPECT_THAT(used.Errors(), IsEmpty());
    EXPECT_FALSE(used.IsRunning());
    const Json afterReset = Play(used, kVisit);
    used.Kill();
    Playtest fresh({.game = {.classic = classic}});
    EXPECT_EQ(afterReset, Play(fresh, kVisit));
  }
}

TEST(Driver, AResetLeavesAGivenDataFolderAlone) {
  const std::string folder = testing::TempDir() + "driver-reset";
  std::filesystem::remove_all(folder);
  {
    Playtest playtest({.game = {.dataDir = folder}});
    playtest.Run("set level 12");
    EXPECT_THROW(playtest.Run("reset"), InvalidOperationError);
    EXPECT_EQ(playtest.Run("state")["player"]["level"], 12);
  }
  std::filesystem::remove_all(folder);
}

TEST(Driver, AProfileCountsTheFramesBeyondTheCostsItKeeps) {
  Playtest playtest({.keptFrameCosts = 10});
  playtest.Run("launch");
  playtest.Run("profile");
  playtest.Run("wait 1");
  EXPECT_EQ(playtest.Run("profile")["frames"], 60);
}

/// A whole frame holds the game's own work and the picture's drawing and showing. Painting the whole window
/// takes far longer than reading the clock twice, so a frame timed before its picture was shown cannot pass.
TEST(Driver, AProfileTimesWholeFramesAroundTheGamesOwnWork) {
  constexpr float kLeastWholePictureMs = 0.05f;
  Playtest playtest;
  Play(playtest, {"set level 12", "set tutorials done", "launch", "home", "render on", "wait 0.1"});
  playtest.TakeFrameCosts();
  // A new scene is painted whole.
  playtest.Run("tap ShopTab");
  const auto [frames, costs] = playtest.TakeFrameCosts();
  ASSERT_THAT(costs, Not(IsEmpty()));
  float longestShowing = 0;
  for (const Playtest::FrameCost& cost : costs) {
    EXPECT_GE(cost.shownMilliseconds, cost.milliseconds);
    if (cost.drawCalls > 0)
      longestShowing = std::max(longestShowing, cost.shownMilliseconds - cost.milliseconds);
  }
  EXPECT_GT(longestShowing, kLeastWholePictureMs);

  // The profile sums and ranks the whole frames as it does the game's own work.
  playtest.Run("wait 0.5");
  const Json profile = playtest.Run("profile");
  const auto ms = [&](const char* field) { return profile[field].get<double>(); };
  EXPECT_GE(ms("shownP50Ms"), ms("p50Ms"));
  EXPECT_GE(ms("shownP99Ms"), ms("p99Ms"));
  EXPECT_GE(ms("shownMaxMs"), ms("maxMs"));
  EXPECT_GE(ms("shownMs"), ms("shownMaxMs"));
}

}  // namespace
}  // namespace Tamsel
