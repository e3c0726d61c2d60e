/*
 * Checks the records of a player's progress: stats, tutorials, leaderboard scores, flags and live
 * operations. Each test writes through a client service and reads the result back through the
 * service or be.admin, mostly to see that a later, lower or repeated write does not spoil what was
 * kept.
 */
#include "BackendFixture.h"

namespace Ostrel {
namespace {

using ProgressTest = BackendFixture;

TEST_F(ProgressTest, AStatsMaximumNeverFalls) {
  // The updates of one call apply in order: 4, then 4 + 3 = 7, then 0, which leaves a maximum of
  // 7.
  Await(be.stats.UpdateStatsAsync({{"streak", 4}, {"streak", 3, StatOperator::Delta}, {"streak", 0}}));
  // The empty name refuses the whole call, otherwise the 99 would show in the maximum below.
  EXPECT_EQ(RefusalOf(be.stats.UpdateStatsAsync({{"streak", 99}, {"", 1}})), Refusal::InvalidArgument);
  Await(be.stats.UpdateStatsAsync({{"streak", 2, StatOperator::Delta}}));
  EXPECT_EQ(be.stats.PublicStats().At("streak").Value, 2);
  EXPECT_EQ(be.stats.PublicStats().At("streak").Max, 7);
}

TEST_F(ProgressTest, ATutorialKeepsItsHighestStepAndCompletesAtMax) {
  const auto update = [this](int step) {
    Await(be.tutorials.UpdateTutorialAsync("Second", step));
    const auto tutorial = *be.tutorials.GetTutorial("Second");
    return std::pair(tutorial.Current, tutorial.State);
  };
  EXPECT_EQ(update(2), std::pair(2, TutorialRecordState::InProgress));
  EXPECT_EQ(update(1), std::pair(2, TutorialRecordState::InProgress));
  // Step 4 lies past this tutorial's last step and is kept as 3.
  EXPECT_EQ(update(4), std::pair(3, TutorialRecordState::Completed));
  EXPECT_EQ(be.tutorials.GetAllTutorials().at(0).Id, "Second");
  EXPECT_EQ(be.tutorials.GetTutorial("First")->State, TutorialRecordState::None);
}

TEST_F(ProgressTest, TheBestScoreShowsInAllThreeViewsOfTheLeaderboard) {
  // The lower score comes second and must not replace the 20.
  for (const int score : {20, 12}) Await(be.leaderboards.WriteRecordAsync("user", score));
  const auto friends = Await(be.server.Client().ListFriendsAsync());
  const auto global = Await(be.leaderboards.GetRecordsAsync("user", {})).Records;
  const auto regional = Await(be.leaderboards.GetRecordsAsync("user", {}, 100, "region-DE")).Records;
  const auto amongFriends = Await(be.leaderboards.GetFriendsRecordsAsync("user", friends));

  EXPECT_EQ(global.size(), 100u);
  EXPECT_THAT(regional.size(), testing::AllOf(testing::Gt(10u), testing::Lt(60u)));
  // The one row more is the player's own.
  EXPECT_EQ(amongFriends.size(), friends.size() + 1);
  for (const auto& rows : {global, regional, amongFriends}) {
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &LeaderboardEntry::Score));
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &LeaderboardEntry::Rank));
    const auto own = std::ranges::find(rows, be.server.UserId(), &LeaderboardEntry::OwnerId);
    ASSERT_NE(own, rows.end());
    EXPECT_EQ(own->Score, 20);
  }
}

TEST_F(ProgressTest, FlagsAreAbsentValuelessOrFailedAndMayChange) {
  const auto flags = Await(be.liveOps.GetFlagsAsync({"Record", "Valueless", "Absent"}));
  EXPECT_EQ(flags.ValueOf("Record"), R"({"a":1})");
  // A flag without a value is found but holds nothing, while an absent one is not found at all.
  ASSERT_NE(flags.Find("Valueless"), nullptr);
  EXPECT_EQ(flags.ValueOf("Valueless"), std::nullopt);
  EXPECT_EQ(flags.Find("Absent"), nullptr);

  const std::string large(200'000, 'x');
  be.admin.SetFlag("Text", large);
  // Compared inside EXPECT_TRUE, so that a failure does not print the 200,000 characters.
  EXPECT_TRUE(Await(be.liveOps.GetFlagsAsync({"Text"})).ValueOf("Text") == large);
  be.network.SetOff();
  EXPECT_THROW(Await(be.liveOps.GetFlagsAsync({"Text"})), NetworkError);
}

TEST_F(ProgressTest, LiveOperationsKeepVariantsAndRecordARetriedEventOnce) {
  LiveOpsClient& client = be.liveOps.Client();
  const auto variant = Await(client.GetAllExperimentsAsync()).at(0).Variant;
  EXPECT_THAT(variant, testing::AnyOf("low", "high"));
  Await(client.UpdatePropertiesAsync({{"language", "German"}}));
  be.Refresh();
  EXPECT_EQ(Await(client.GetAllExperimentsAsync()).at(0).Variant, variant);

  be.network.LoseNext(Loss::Answer, 2);
  // Three tries send the event, each with a time read anew, so the backend cannot tell a repeat by
  // equal contents.
  Await(WithNetworkRetries([&] { return client.SendEventAsync({"won", UtcNow(), "3", {{"round", "0"}}}); }));
  const auto events = be.admin.LiveOpsEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Metadata.at("round"), "0");
}

}  // namespace
}  // namespace Ostrel
