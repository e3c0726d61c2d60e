/*
 * Checks how the events service turns level results into stage progress, and how events open, run
 * out and come back. Most tests go through Finish or Win, which build the requests, send them and
 * return the progress per event; others ask an event for its amount without sending anything. The
 * clock is set by hand, so countdowns, cycles and reminders are tested to the second. The
 * collection event runs on a small catalogue of its own, which keeps the expected counts easy to
 * work out.
 */
#include "EventsFixture.h"
#include "core/Constants.h"
#include "events/model/achievements/SubAchievementExtensions.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Three stages of 50, 40 and 40 make 130 jellies in all. A cycle is a week, of which the last hour
// is a break, so the event runs for 167 hours.
constexpr char kShortCollection[] = R"({"block_collection_event": {
  "Category": "events", "Schedule": {"Anchor": "2027-01-04T00:00:00Z", "PeriodHours": 168, "BreakHours": 1},
  "AdditionalProperties": {"event_type": "BCE", "is_event_active": "True", "min_level": "10", "boarditem_type": "Jelly"},
  "Stages": [{"Id": "a", "MaxCount": 50, "Reward": {"Currencies": {"coins": 10}}},
             {"Id": "b", "MaxCount": 40, "Reward": {"Items": {"chest_wood": 1}}},
             {"Id": "c", "MaxCount": 40, "Reward": {"Currencies": {"coins": 30}}}]}})";

class EventsSystemTest : public EventsFixture {
 protected:
  // Level 28 opens all the events in this suite but the league, which needs 101.
  EventsSystemTest() : EventsFixture(28, {{"achievements.collection.json", kShortCollection}}) {}

  AbstractAchievementEvent& Collection() { return Get(block_collection_event); }

  /// Each updated stage as "id:count", with a "!" when it is claimed.
  static std::vector<std::string> Stages(const std::optional<EventProgressions>& result, LiveEventId id) {
    // A failed update, an event missing from the result or a progression of another type throws
    // below, which fails the test.
    std::vector<std::string> stages;
    for (const auto& stage : dynamic_cast<AchievementEventProgression&>(*result.value().at(id)).UpdatedStages)
      stages.push_back(fmt::format("{}:{}{}", stage.Id, stage.Count, stage.IsClaimed() ? "!" : ""));
    return stages;
  }
};

TEST_F(EventsSystemTest, EachEventOpensAtItsLevelUnlessSwitchedOff) {
  const std::pair<LiveEventId, int> unlocks[] = {{block_collection_event, 10},  {piggy_party_event, 20},
                                                 {jelly_quest_event, 24},       {free_game_pass_event, 28},
                                                 {premium_game_pass_event, 28}, {league_event, 101}};
  for (const auto& [id, level] : unlocks) {
    events->SetCurrentLevel(level - 1);
    EXPECT_FALSE(Get<IGameplayEvent>(id).IsEventActive()) << NameOf(id);
    events->SetCurrentLevel(level);
    EXPECT_TRUE(Get<IGameplayEvent>(id).IsEventActive()) << NameOf(id);
  }
  // The switch is read by a new service, and its launch puts the level back to 28, so 101 is set
  // again to rule out the level as the reason for a closed event.
  be.admin.SetEventsEnabled(false);
  Launch();
  events->SetCurrentLevel(101);
  for (const auto& [id, level] : unlocks) EXPECT_FALSE(Get<IGameplayEvent>(id).IsEventActive()) << NameOf(id);
  // With no event open the update still succeeds and gives an empty map, not an empty optional.
  EXPECT_TRUE(Win(10).value().empty());
}

TEST_F(EventsSystemTest, AWinSpillsOverTheStagesAndTheRestIsDropped) {
  EXPECT_THAT(Stages(Win(30), block_collection_event), ElementsAre("a:30"));
  const auto spilled = Win(80);
  // Stage a already held 30, so the 80 split into 20 for a, 40 for b and 20 for c. Only the stages
  // that changed are listed, each with its new count.
  EXPECT_THAT(Stages(spilled, block_collection_event), ElementsAre("a:50!", "b:40!", "c:20"));
  EXPECT_EQ(spilled->at(block_collection_event)->TotalCount, 80);
  // Stage c had room for 20 of the 500, and the other 480 are lost.
  EXPECT_THAT(Stages(Win(500), block_collection_event), ElementsAre("c:40!"));
  EXPECT_FALSE(Collection().IsEventInProgress());
  // A finished event leaves the result altogether instead of reporting zero.
  EXPECT_FALSE(Win(5)->contains(block_collection_event));
}

TEST_F(EventsSystemTest, AFullPassStageDoesNotHoldUpTheTrack) {
  const auto result = Finish({.LevelWon = true, .MultiplierModifier = 4});
  // The 4 points split into 1, 2 and 1. The first two stages are full but carry no "!", so unlike
  // the collection the pass does not claim them by itself, and later points still move on.
  EXPECT_THAT(Stages(result, free_game_pass_event),
              ElementsAre("pass_free_01:1", "pass_free_02:2", "pass_free_03:1"));
  EXPECT_THAT(Stages(Win(), premium_game_pass_event), ElementsAre("pass_premium_03:2"));
  // The total is the amount won, even where the stages left cannot hold it all.
  EXPECT_EQ(Finish({.LevelWon = true, .MultiplierModifier = 999})->at(free_game_pass_event)->TotalCount, 999);
  EXPECT_FALSE(Get(free_game_pass_event).IsEventInProgress());
}

TEST_F(EventsSystemTest, AModifierDoublesAllButThePassWhileItRuns) {
  // The item is set on the server side, so the client has to refresh its inventory before the
  // modifier counts.
  be.admin.SetItem("block_modifier_15m", 1);
  Await(be.inventory.RefreshAsync());
  const auto doubled =
      Finish({.LevelWon = true, .CollectedItems = {{"Jelly", 12}}, .MultiplierModifier = 2, .MovesLeft = 3})
          .value();
  // The level's factor of 2 and the running modifier's 2 multiply: 168 / 4 = 42, which is the 12
  // jellies and 30 more for a win with moves left. The piggy bank gets 1 * 2 * 2 = 4, the pass
  // only the level's 2.
  EXPECT_EQ(doubled.at(block_collection_event)->TotalCount, 168);
  EXPECT_EQ(doubled.at(block_collection_event)->CountMultiplier, 2);
  EXPECT_EQ(doubled.at(piggy_party_event)->TotalCount, 4);
  EXPECT_EQ(doubled.at(free_game_pass_event)->TotalCount, 2);
  // A win made while the modifier ran and sent after it ended shows the multiplier that it was won with.
  const EventUpdatePlan late = events->PlanUpdate(events->BuildRequests({.LevelWon = true, .MovesLeft = 3}));
  // One minute past the 15 the modifier runs, so the next win counts once while the plan made
  // earlier keeps its multiplier.
  clock.Advance(16min);
  EXPECT_EQ(Win()->at(piggy_party_event)->TotalCount, 1);
  const auto sentLate = Await(events->ApplyUpdate(late)).Written.value();
  EXPECT_EQ(sentLate.at(piggy_party_event)->CountMultiplier, 2);
}

TEST_F(EventsSystemTest, TheBonusNeedsAWinAndSomethingCollected) {
  const auto preview = [&](const EventLevelResult& level) {
    return Collection().GetEventUpdateAmount(*BuildUpdateRequest(Collection(), level), 1);
  };
  // A lost level still counts its 7 jellies, but the moves left add nothing.
  EXPECT_EQ(preview({.LevelWon = false, .CollectedItems = {{"Jelly", 7}}, .MovesLeft = 3}), 7);
  // Without a single jelly the moves left are worth nothing either, even on a win.
  EXPECT_EQ(preview({.LevelWon = true, .CollectedItems = {{"Robot", 7}}, .MovesLeft = 3}), 0);
  // The request carries the collection's id, so the piggy bank takes nothing from it.
  EXPECT_EQ(Get(piggy_party_event).GetEventUpdateAmount(*BuildUpdateRequest(Collection(), {}), 1), 0);
}

TEST_F(EventsSystemTest, ARetriedUpdateCountsOnceAndAHopelessOneGivesNone) {
  // A lost answer means the server has already counted the update, so each retry sends one that
  // was applied before. Counting it again would give more than 10.
  be.network.LoseNext(Loss::Answer, 4);
  EXPECT_THAT(Stages(Win(10), block_collection_event), ElementsAre("a:10"));
  be.network.SetOff();
  EXPECT_FALSE(Win(10));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Failed to update achievements due to network error")));
}

TEST_F(EventsSystemTest, TheCountdownsCarryAnEventIntoItsNextCycle) {
  Win(30);
  // Copied, because the event's own record is replaced when the next cycle is read.
  const AchievementRecord first = *Collection().CurrentEvent();
  double left = -1;
  const auto ticks =
      Collection().OnActiveTimerTick.Subscribe([&](double seconds, auto&&...) { left = seconds; });
  AwayUntil(FromUnixSeconds(first.ExpireTimeSec - 2));
  // Two seconds before the end, less the 0.2 that AwayUntil runs after the return.
  EXPECT_NEAR(left, 1.8, 0.1);
  RunFor(2.2f);
  // The last tick reports exactly zero and never a negative rest.
  EXPECT_EQ(left, 0);
  EXPECT_FALSE(Collection().IsEventActive());

  // One second before the next cycle; the frames that follow cross the reset without another trip
  // to the background.
  AwayUntil(FromUnixSeconds(first.ResetTimeSec - 1));
  RunFor(2.2f);
  EXPECT_TRUE(Collection().IsEventInProgress());
  EXPECT_EQ(Collection().CurrentStage()->Count, 0);
  // The new countdown is nearly the full 167 hours, well over six days, and the 30 jellies of the
  // old cycle are gone.
  EXPECT_GT(left, 6 * 24 * 3600);
}

TEST_F(EventsSystemTest, AYearAwayBringsEveryEventBackWithOneRefresh) {
  // Starts at -1 because subscribing calls the observer once straight away.
  int readings = -1;
  const auto observer = Collection().Subscribe([&](auto&) { ++readings; });
  AwayUntil(clock.Now() + 365 * 24h);
  EXPECT_EQ(readings, 1);
  for (const auto id : {block_collection_event, piggy_party_event, jelly_quest_event, free_game_pass_event})
    EXPECT_TRUE(Get(id).IsEventInProgress()) << NameOf(id);
}

TEST_F(EventsSystemTest, RemindersAreOnlyThoseStillAheadOfAnActiveEvent) {
  const DateTime end = FromUnixSeconds(Collection().CurrentEvent()->ExpireTimeSec);
  const auto remindersAt = [&](DateTime now) {
    clock.Set(now);
    // Clears what the previous call scheduled, so each list holds only what is planned at this
    // time.
    notifications.CancelAllNotifications();
    events->ScheduleEventNotifications();
    std::vector<std::pair<int, DateTime>> reminders;
    for (const auto& pending : notifications.PendingNotifications())
      reminders.emplace_back(*pending->Notification.Id, pending->DeliveryTime);
    return reminders;
  };
  // The restart comes one hour after the end, which is the break in the schedule.
  const std::pair threeDays(Constants::THREE_DAYS_LEFT, end - 72h),
      oneDay(Constants::ONE_DAY_LEFT, end - 24h), restart(Constants::EVENT_STARTED, end + 1h);
  EXPECT_THAT(remindersAt(end - 120h), ElementsAre(threeDays, oneDay, restart));
  EXPECT_THAT(remindersAt(end - 48h), ElementsAre(oneDay, restart));
  EXPECT_THAT(remindersAt(end - 20h), ElementsAre(restart));
  // The restart is still ahead here, but the event is no longer active and so plans nothing.
  EXPECT_THAT(remindersAt(end), ElementsAre());
}

constexpr char kBlockCollection[] = R"({"block_collection_event": {
  "Category": "events", "Schedule": {"Anchor": "2027-01-04T00:00:00Z", "PeriodHours": 168, "BreakHours": 1},
  "AdditionalProperties": {"event_type": "BCE", "is_event_active": "true", "min_level": "10", "boarditem_type": "Block"},
  "Stages": [{"Id": "a", "MaxCount": 50, "Reward": {"Currencies": {"coins": 10}}}]}})";

class BlockCollectionTest : public EventsFixture {
 protected:
  BlockCollectionTest() : EventsFixture(28, {{"achievements.collection.json", kBlockCollection}}) {}
};

TEST_F(BlockCollectionTest, StarsAndSupernovasAreBlocksOnlyBesideBlocksUnderTheirExactNames) {
  struct Case {
    std::map<std::string, int64_t> collected;
    int64_t amount;
  };
  // The amount is the blocks times the level's modifier of 2 times the multiplier of 3. In the
  // first case the star and supernova count as one block each: 5 + 2 + 1 = 8, so 48. Without the
  // exact key "Block" they count for nothing.
  const Case cases[] = {
      {{{"Block", 5}, {"Star", 2}, {"Supernova", 1}}, 8 * 2 * 3},
      {{{"Block", 5}}, 5 * 2 * 3},
      {{{"Star", 2}, {"Supernova", 1}}, 0},
      {{{"block", 5}, {"Star", 2}}, 0},
  };
  for (const Case& each : cases) {
    UpdateBoardItemCollectionAchievementRequest request;
    request.EventId = block_collection_event;
    request.MultiplierModifier = 2;
    request.CollectedItems = each.collected;
    EXPECT_EQ(Get(block_collection_event).GetEventUpdateAmount(request, 3), each.amount)
        << testing::PrintToString(each.collected);
  }
  // A collection request counts for the piggy bank as a plain one, but not the other way round.
  UpdateBoardItemCollectionAchievementRequest collection;
  collection.EventId = piggy_party_event;
  // One win times the multiplier of 2; the items in the request play no part.
  EXPECT_EQ(Get(piggy_party_event).GetEventUpdateAmount(collection, 2), 2);
  UpdateAchievementRequest plain;
  plain.EventId = block_collection_event;
  // A plain request has no items to count, so the collection gains nothing.
  EXPECT_EQ(Get(block_collection_event).GetEventUpdateAmount(plain, 1), 0);
}

TEST(StageOrderTest, FollowsTheFirstChainOnly) {
  const SubAchievementRecord a{.Id = "A"}, b{.Id = "B", .PreconditionIds = {"A"}},
      c{.Id = "C", .PreconditionIds = {"B"}}, fork{.Id = "F", .PreconditionIds = {"A"}};
  // Both b and fork follow a, and b comes first in the input, so the chain goes through b and fork
  // is left out.
  EXPECT_THAT(SubAchievementExtensions::OrderByPreconditions({c, a, b, fork}), ElementsAre(a, b, c));
  // Neither record can start the chain, since b waits for an "A" that is not in the list.
  EXPECT_THROW(SubAchievementExtensions::OrderByPreconditions({b, c}), ArgumentError);
}

}  // namespace
}  // namespace Tamsel
