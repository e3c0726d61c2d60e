/*
 * Takes one event leaderboard through its life on a clock that the tests move by hand: joining,
 * scoring, the end of the period, the claim and the period after it. The fixture's helpers wait
 * for each call and return the state it answered with, so a test can compare snapshots taken at
 * different times. The last test brings a catalogue of its own, with a cohort of one player and
 * periods of an hour.
 */
#include <gtest/gtest.h>

#include "support/TestBackend.h"

namespace Ostrel {
namespace {

using namespace std::chrono_literals;

constexpr char kLeague[] = "league_event";

class EventLeaderboardsTest : public testing::Test, public TestRuntime {
 protected:
  EventLeaderboardState Get() { return Await(be.eventLeaderboards.GetAsync(kLeague)); }
  EventLeaderboardState Roll() { return Await(be.eventLeaderboards.RollAsync(kLeague)); }
  EventLeaderboardState Score(int64_t score) {
    return Await(be.eventLeaderboards.UpdateAsync(kLeague, score));
  }
  EventLeaderboardState Claim() { return Await(be.eventLeaderboards.ClaimAsync(kLeague)); }
  // Dereferences the row found, so the record must hold the player's own score, as it does once
  // the player has rolled.
  EventRankingScore Own(const EventLeaderboardState& record) { return *record.FindScore(be.server.UserId()); }

  static int64_t Total(const EventLeaderboardState& record) {
    int64_t total = 0;
    for (const EventRankingScore& score : record.Scores) total += score.Score;
    return total;
  }

  TestBackend be{*this};
};

TEST_F(EventLeaderboardsTest, RivalsScoreAsTimeGoesOnAndFreezeAtTheEnd) {
  // A score sent before joining is dropped: the player's total further down is 2 + 3 = 5, not 10.
  EXPECT_TRUE(Score(5).Scores.empty());
  const auto joined = Roll();
  ASSERT_EQ(joined.Scores.size(), 40u);
  EXPECT_FALSE(joined.CanRoll);
  Score(2);
  Score(3);
  EXPECT_EQ(Own(Roll()).Score, 5);

  clock.Advance(48h);
  const auto later = Get();
  EXPECT_GT(Total(later), Total(joined) + 100);
  EXPECT_TRUE(std::ranges::is_sorted(later.Scores, std::greater(), &EventRankingScore::Score));
  for (const EventRankingScore& before : joined.Scores)
    EXPECT_GE(later.FindScore(before.Id)->Score, before.Score);

  clock.Set(FromUnixSeconds(joined.EndTimeSec));
  const auto ended = Get();
  clock.Advance(365 * 24h);
  const auto yearOn = Score(1000);
  EXPECT_TRUE(yearOn.CanClaim);
  EXPECT_EQ(yearOn.EndTimeSec, joined.EndTimeSec);
  EXPECT_EQ(Total(yearOn), Total(ended));
  EXPECT_THROW(Roll(), ServerError);
}

TEST_F(EventLeaderboardsTest, TheFinalRankPaysOnceAndTheNextPeriodOpens) {
  const auto joined = Roll();
  Score(5000);
  EXPECT_THROW(Claim(), ServerError);

  clock.Advance(30 * 24h);
  // The claim is applied and only its answer is lost. Claiming again must still show the reward,
  // while the player holds one chest, not two.
  be.network.LoseNext(Loss::Answer, 1, "event_leaderboards.claim");
  EXPECT_THROW(Claim(), NetworkError);
  const auto claimed = Claim();
  EXPECT_EQ(Own(claimed).Rank, 1);
  EXPECT_TRUE(claimed.Reward->Items.Contains("chest_gold"));
  EXPECT_EQ(be.admin.Player().items["chest_gold"], 1);
  EXPECT_TRUE(!claimed.CanClaim && claimed.CanRoll && claimed.IsActive);
  // The next period is counted from the end of the last one, not from the late claim.
  EXPECT_EQ(claimed.EndTimeSec, joined.EndTimeSec + 4 * 7 * 24 * 3600);
  EXPECT_FALSE(Get().Reward);
  EXPECT_EQ(Own(Roll()).Score, 0);
}

TEST(EventLeaderboardPrizeTest, ARankWithoutAScoreEarnsNothing) {
  const TestCatalogue alone({{"event_leaderboards.json", R"({"league_event": {
    "Schedule": {"PeriodHours": 1}, "CohortSize": 1, "TopScorePerDay": 1,
    "AdditionalProperties": {"is_event_active": "true", "min_level": "1"},
    "RewardTiers": [{"RankMin": 1, "RankMax": 1, "AvailableRewards": {"Currencies": {"coins": 5}}}]}})"}});
  TestRuntime runtime;
  TestBackend be(runtime, alone.Folders());
  runtime.Await(be.eventLeaderboards.RollAsync(kLeague));
  // A full period has passed, and the only player of the cohort would hold the paid rank 1 but for
  // the missing score.
  runtime.clock.Advance(1h);
  EXPECT_FALSE(runtime.Await(be.eventLeaderboards.ClaimAsync(kLeague)).Reward);
}

}  // namespace
}  // namespace Ostrel
