/*
 * Plays the league that takes over once the last level is won: the player joins, wins rounds for a
 * rank, and claims a prize when the week is over. The fixture moves the clock and sets the score
 * on the backend directly, so no test has to play for a week. The caption of the play button tells
 * which state the game is in: the league's name before joining, a round while it runs, and a level
 * number while an ended period still waits for its claim.
 */
#include "events/model/EventsSystem.h"
#include "events/model/league/AbstractLeaderboardEvent.h"
#include "platform/backend/services/EventLeaderboardService.h"
#include "platform/base/Clock.h"
#include "support/EventsPlaytest.h"

namespace Tamsel {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int kLastLevel = 100, kGoldChestCoins = 500;
constexpr char kJoin[] = "JoinVovidiVareruzPopup", kTable[] = "VovidiVareruzInfoPopup",
               kClaim[] = "VovidiVareruzClaimPopup", kBoosters[] = "PreLevelBoosterPopup";

struct League : EventsPlaytest {
  static constexpr double kWeek = 7 * kDay;

  // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
  // failed Join may fail too.
  void Join() {
    Do({"home", "tap Play"});
    ASSERT_THAT(Popups(), ElementsAre(kJoin));
    Do({"tap Enter"});
  }
  // Adds 900 points on the backend, past the game itself. With one round won, the table shows 901.
  void LeadTheTable() { game.Await(GetSystem<EventLeaderboardService>().UpdateAsync("league_event", 900)); }
  void LaunchInTheLead() {
    LaunchAt(kLastLevel + 1);
    Join();
    LeadTheTable();
  }
  void AwayFor(double seconds) {
    game.Away(seconds);
    game.Settle();
  }
  /// Seconds until the end of the period that the league holds.
  static double PeriodLeft() {
    const auto* league =
        GetSystem<EventsSystem>().GetGameplayEventById<AbstractLeaderboardEvent>(LiveEventId::league_event);
    return static_cast<double>(league->CurrentEvent()->EndTimeSec - ToUnixSeconds(UtcNow()));
  }
  static std::string Caption() { return TextsOf("PlayButton").at(0); }
  std::vector<std::string> ReportedRanks() { return Reported("VovidiVareruzClaim", "stage"); }
};

TEST_F(League, PastTheLastLevelComeTheLeagueItsRoundsAndItsPrize) {
  LaunchAt(kLastLevel);
  WinLevel();
  Do({"home"});
  EXPECT_FALSE(CanTap("LeagueButton"));
  EXPECT_EQ(Caption(), "Vovidi Vareruz");
  Join();
  EXPECT_EQ(Caption(), "Round 1");

  // A round won raises the round but not the player's level, which stays at 101.
  Do({"play", "drop 1", "tap Continue", "home"});
  EXPECT_EQ(Caption(), "Round 2");
  EXPECT_EQ(Player().level, kLastLevel + 1);
  LeadTheTable();
  Do({"tap LeagueButton"});
  EXPECT_THAT(TextsOf(kTable), IsSupersetOf({"901", "x1", "150", "6d 11h"}));

  const int64_t coins = Player().coins;
  AwayFor(kWeek);
  ASSERT_THAT(Popups(), ElementsAre(kClaim));
  EXPECT_THAT(TextsOf("FinalRank"), ElementsAre("1"));
  Do({"tap Claim", "home"});
  // The prize is a gold chest, opened as part of the claim, so the coins arrive at once.
  EXPECT_EQ(Player().coins, coins + kGoldChestCoins);
  EXPECT_EQ(TextsOf("JellyHomeScreen/Coins").at(0), std::to_string(coins + kGoldChestCoins));
  EXPECT_THAT(ReportedRanks(), ElementsAre("1"));
  // A new week has begun, and the button stays away until the player joins again, which starts
  // from round 1.
  EXPECT_FALSE(CanTap("LeagueButton"));

  Join();
  EXPECT_EQ(Caption(), "Round 1");
  EXPECT_TRUE(CanTap("LeagueButton"));
}

TEST_F(League, SkippedWeeksOpenOneClaimThatPaysNothingWithoutCrowns) {
  LaunchAt(kLastLevel + 1);
  Join();
  // Three weeks pass in two steps, and yet a single claim must open, for the week that was joined.
  // Without points there is no rank, so it shows a dash and pays nothing.
  AwayFor(2 * kWeek);
  AwayFor(kWeek);
  ASSERT_THAT(Popups(), ElementsAre(kClaim));
  EXPECT_THAT(TextsOf(kClaim), IsSupersetOf({"-", "Close"}));
  Do({"tap Claim"});
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Player().coins, 0);
  EXPECT_EQ(Caption(), "Vovidi Vareruz");
}

TEST_F(League, AClaimWhoseAnswersAreLostClosesAndIsPaidOnceWhenRepeated) {
  expectedErrors = {"Failed to claim a leaderboard event", "Error while claiming reward"};
  LaunchInTheLead();
  AwayFor(kWeek);
  // The backend pays the prize, but the game hears of no answer and reports no rank. The claim
  // stays available as "Finished".
  game.Network().LoseNext(Loss::Answer, 5, "event_leaderboards.claim");
  Do({"tap Claim", "tap Ok"});
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(ReportedRanks(), IsEmpty());
  EXPECT_THAT(TextsOf("LeagueButton"), ElementsAre("Finished"));

  Do({"tap LeagueButton", "tap Claim", "home"});
  // The repeated claim brings the coins of one chest, and no chest is left unopened.
  EXPECT_EQ(Player().coins, kGoldChestCoins);
  EXPECT_EQ(Player().items["chest_gold"], 0);
}

TEST_F(League, OpensWithoutARestartWhenItsFirstFetchesFail) {
  // The launch cannot fetch the league, and the 10 seconds of waiting must be enough for it to try
  // again by itself.
  game.Network().LoseNext(Loss::Request, 6, "event_leaderboards.get");
  LaunchAt(kLastLevel + 1);
  Do({"wait 10", "home"});
  EXPECT_EQ(Caption(), "Vovidi Vareruz");
  Join();
  Do({"play"});
  EXPECT_EQ(Screen(), kLevel);
}

TEST_F(League, PaysEachWeekOnceOnAFlakyNetwork) {
  expectedErrors = {"Failed to"};
  LaunchAt(kLastLevel + 1);
  for (int week = 1; week <= 2; ++week) {
    Do({"network flaky 0.3"});
    Join();
    // The network is good for a moment so that the call in LeadTheTable gets through, then bad
    // again for the end of the week.
    Do({"tap LeagueButton", "tap Close", "network on"});
    LeadTheTable();
    Do({"network flaky 0.3"});
    AwayFor(kWeek);
    Do({"home"});
    // The total must be exactly 500 after the first week and 1000 after the second, so neither a
    // lost nor a doubled prize passes.
    EXPECT_EQ(Player().coins, week * kGoldChestCoins);
  }
}

TEST_F(League, APeriodThatEndsOfflineIsOverForPlayAndItsClaimWaitsForTheNetwork) {
  expectedErrors = {"Failed to"};
  LaunchAt(kLastLevel + 1);
  Join();
  Do({"play", "drop 1", "tap Continue", "home"});
  ASSERT_EQ(Caption(), "Round 2");
  Do({"network off"});
  AwayFor(kWeek);
  Do({"home"});
  // The game knows by its own clock that the week is over, though it cannot ask the backend. Play
  // then leads to a message instead of a level.
  EXPECT_EQ(Caption(), "Level 101");
  EXPECT_FALSE(CanTap("LeagueButton"));
  Do({"tap Play"});
  EXPECT_THAT(Texts(), Contains("Congratulations!"));
  EXPECT_EQ(Screen(), kHome);

  // No tap is needed for the claim to come once the network is back.
  Do({"tap Continue", "network on", "wait 30"});
  EXPECT_THAT(Popups(), ElementsAre(kClaim));
}

TEST_F(League, AClaimThatComesUpWhileThePlayerChoosesBoostersWaitsForTheChoice) {
  LaunchAt(kLastLevel + 1);
  Join();
  // Stops one minute before the end, so the wait of 120 seconds crosses it while the booster popup
  // is open.
  AwayFor(PeriodLeft() - 60);
  Do({"tap Play"});
  ASSERT_THAT(Popups(), ElementsAre(kBoosters));
  Do({"wait 120"});
  EXPECT_EQ(Caption(), "Level 101");
  EXPECT_THAT(Popups(), ElementsAre(kBoosters));

  Do({"tap Close"});
  EXPECT_THAT(Popups(), ElementsAre(kClaim));
}

}  // namespace

}  // namespace Tamsel
