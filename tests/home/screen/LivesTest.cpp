/*
 * Checks the lives counter against the clock: refills, endless lives, lost connections and clocks
 * that are set back. The tests jump in time with the away command, let the last seconds pass with
 * wait, and compare count, timer and plus button as one string. A life takes 30 minutes to refill
 * and five are the most.
 */
#include "home/screen/HomeFixture.h"
#include "platform/backend/services/EnergyService.h"

namespace Tamsel {
namespace {

using namespace testing;

struct LivesTest : HomeFixture {
  // Gives for example "0|29:58|+". The plus is added when it can be tapped, so a pattern without
  // it also states that it cannot.
  std::string Display() const {
    return fmt::format("{}|{}{}", TextAt("Lives/Count"), TextAt("Lives/Time"),
                       CanTap("LivesPlus") ? "|+" : "");
  }
};

TEST_F(LivesTest, CountsDownAndIsRightAfterHoursInTheBackground) {
  Run({"set lives 0"});
  LaunchAt(5);
  EXPECT_THAT(Display(), MatchesRegex(R"(0\|29:..\|\+)"));
  Run({"away 36000"});
  EXPECT_EQ(Display(), "5|FULL");

  game.Await(GetSystem<EnergyService>().SpendEnergyAsync("lives", 5));
  // 3900 seconds are 65 minutes: two refills, and five minutes into the third, so about 25:00 is
  // left.
  Run({"away 3900"});
  EXPECT_THAT(Display(), MatchesRegex(R"(2\|2[45]:..)"));
  // Of the remaining 1500 seconds 1496 pass away from the game, so the third life arrives during
  // the wait.
  Run({"away 1496", "wait 6"});
  EXPECT_THAT(Display(), MatchesRegex(R"(3\|29:5.)"));
}

TEST_F(LivesTest, InfiniteLivesCountDownAndEndEvenOffline) {
  Run({"set lives 2"});
  RewardDefinition reward;
  reward.Guaranteed.EnergyModifiers.push_back({.Id = "lives", .DurationSec = {900, 900}});
  game.Admin().Grant(reward);
  LaunchAt(5);
  EXPECT_THAT(Display(), MatchesRegex(R"(\|14:..)"));
  EXPECT_TRUE(Shows(At("Lives/Icon"), "icons/heart_infinite"));

  Run({"away 880", "network off", "wait 20", "home"});
  // The usual refill ran on beneath the endless lives: 15 of its 30 minutes are gone when they
  // end.
  EXPECT_THAT(Display(), MatchesRegex(R"(2\|1[45]:..)"));
  EXPECT_TRUE(Shows(At("Lives/Icon"), "icons/heart"));
}

TEST_F(LivesTest, AnOverdueRefillIsRetriedAtACalmPaceUntilItArrives) {
  Run({"set lives 1"});
  LaunchAt(5);
  Run({"network off", "away 2000", "wait 12"});
  EXPECT_EQ(Display(), "1|00:00");
  // Two or three attempts in twelve seconds: it keeps trying, but not on every frame.
  EXPECT_THAT(game.Warnings(),
              Contains(StartsWith("Failed to refresh the lives")).Times(AllOf(Ge(2), Le(3))));
  Run({"network on", "wait 6"});
  // The refill was due after 1800 seconds and about 2018 have passed. The next one counts from
  // when it was due, not from when it arrived: 1800 - 218 leaves 26:22.
  EXPECT_THAT(Display(), StartsWith("2|26:"));
}

TEST_F(LivesTest, NoSettingOfTheClockShowsEndlessLivesOrALongerWait) {
  struct Case {
    const char* start;
    std::vector<const char*> then;
  };
  const Case cases[] = {
      {"1969-12-31T12:00:00Z", {}},
      {"1970-01-01T00:00:00Z", {"away -86400"}},
      {"2027-01-04T12:00:00Z", {"away -1830"}},
      {"2027-01-04T12:00:00Z", {"away -1830", "kill", "launch"}},
  };
  for (const auto& [start, then] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", start, fmt::join(then, ", ")));
    // The cases share one game, so each starts by wiping what the last one left.
    game.Run("reset");
    game.GetClock().Set(*ParseUtc(start));
    Run({"set tutorials done", "set events off", "set lives 0"});
    LaunchAt(5);
    for (const char* line : then) game.Run(line);
    EXPECT_THAT(Display(), MatchesRegex(R"(0\|(29:5.|30:00)\|\+)"));
    EXPECT_TRUE(Shows(At("Lives/Icon"), "icons/heart"));
    EXPECT_FALSE(At("PlayButton/DoubleTag").IsActive());
    // The play button refuses, which proves that the lives are really out and not just shown so.
    Run({"tap Level 5"});
    EXPECT_THAT(game.Run("state")["texts"], Contains("Out of lives!"));
  }
}

TEST_F(LivesTest, ThePlusSellsARefillWhichTheDriverNeverBuys) {
  Run({"set lives 0", "set coins 5000"});
  LaunchAt(5);
  // The refill is offered in a popup. The home command has to leave it without buying, so the
  // coins stay as they were.
  Run({"tap LivesPlus", "home"});
  EXPECT_EQ(game.Admin().Player().coins, 5000);
  EXPECT_THAT(Display(), EndsWith("+"));

  Run({"tap LivesPlus", "tap Action", "home"});
  EXPECT_EQ(Display(), "5|FULL");
  EXPECT_LT(game.Admin().Player().coins, 5000);
  EXPECT_EQ(TextAt("Coins/Amount"), std::to_string(game.Admin().Player().coins));
}

}  // namespace
}  // namespace Tamsel
