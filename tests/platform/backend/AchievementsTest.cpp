/*
 * Drives the event achievements through the client's service and reads the outcome from two sides:
 * the refreshed records show each stage's count, and the player as the admin sees it shows what
 * was paid. Both are needed, since a count can be right while its reward came twice or not at all.
 * The tests set the clock themselves, so they meet an event's expiry and reset to the second. A
 * last test, without the fixture, spoils one value of a catalogue file at a time and expects
 * loading to refuse it.
 */
#include <gmock/gmock.h>

#include "platform/base/Json.h"
#include "platform/base/ResourceLoader.h"
#include "support/TestBackend.h"

namespace Ostrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kCollection[] = "block_collection_event";
constexpr char kPass[] = "free_game_pass_event";
constexpr char kQuest[] = "jelly_quest_event";

class AchievementsTest : public testing::Test, public TestRuntime {
 protected:
  // Refreshes first, so the record reflects the clock and the updates so far. It is returned by
  // value, so a test can hold it against a later one. The id must exist, as the result of Find is
  // dereferenced unchecked.
  AchievementRecord Read(const char* id) {
    Await(be.achievements.RefreshAsync());
    return *be.achievements.Find(id);
  }
  void Add(StageAmounts amounts) { Await(be.achievements.UpdateAchievementsAsync(amounts)); }
  auto Claim(std::vector<std::string> ids) { return Await(be.achievements.ClaimAchievementsAsync(ids)); }
  int64_t CoinsWon() { return be.admin.Player().coins - _startCoins; }

  // Needs an event of at least three stages.
  std::vector<int64_t> FirstCounts(const char* id) {
    const auto stages = Read(id).SubAchievements;
    return {stages[0].Count, stages[1].Count, stages[2].Count};
  }

  TestBackend be{*this};

 private:
  // Must stay below be, whose player its initializer reads.
  int64_t _startCoins = be.admin.Player().coins;
};

TEST_F(AchievementsTest, AChainFillsInOrderWithoutSpillAndPaysAsItFills) {
  Add({{"collection_02", 10}});
  // The second stage takes nothing while the first is not full, and the 10 is not kept for later.
  EXPECT_THAT(FirstCounts(kCollection), ElementsAre(0, 0, 0));

  // One update may fill several stages in turn: INT64_MAX stops at 60 and 9999 at 120 with no
  // overflow, and with both full the third stage counts its own 7 and nothing spilled from the
  // others.
  Add({{"collection_03", 7}, {"collection_02", 9999}, {"collection_01", INT64_MAX}});
  // The first stage is full by now, so this changes no count and pays no second 50 coins.
  Add({{"collection_01", 60}});
  EXPECT_THAT(FirstCounts(kCollection), ElementsAre(60, 120, 7));
  EXPECT_EQ(Read(kCollection).SubAchievements[0].Reward->Currencies.At("coins"), 50);
  EXPECT_EQ(CoinsWon(), 50);
  EXPECT_EQ(be.admin.Player().items["booster_hammer"], be.inventory.CountOf("booster_hammer") + 1);

  // An update is applied whole or not at all: the valid 1 for the third stage is dropped along
  // with the unknown stage, and the count stays 7.
  EXPECT_THROW(Add({{"collection_03", 1}, {"no_such_stage", 1}}), ServerError);
  EXPECT_THROW(Add({{"collection_03", -1}}), ServerError);
  EXPECT_THAT(FirstCounts(kCollection), ElementsAre(60, 120, 7));
}

TEST_F(AchievementsTest, CyclesKeepTheirTimesAndSurviveJumpsOfTheClockBothWays) {
  Add({{"collection_01", 25}});
  const DateTime start = clock.Now();
  // Each jump is taken from the start, not from the jump before. The last one lands back in the
  // first cycle, whose 25 must still be there after the visits to other cycles.
  for (const auto jump : {-800 * 24h, 365 * 24h, 5h}) {
    clock.Set(start + jump);
    Await(be.achievements.RefreshAsync());
    for (const AchievementRecord& event : be.achievements.RepeatAchievements()) {
      EXPECT_EQ(event.CurrentTimeSec, ToUnixSeconds(start + jump));
      EXPECT_LT(event.CurrentTimeSec, event.ExpireTimeSec) << event.Id;
      EXPECT_LT(event.ExpireTimeSec, event.ResetTimeSec);
      // Also holds 800 days back, where a reset time kept from the start would lie far more than
      // 28 days ahead.
      EXPECT_LE(event.ResetTimeSec - event.CurrentTimeSec, 28 * 24 * 3600);
    }
    EXPECT_EQ(FirstCounts(kCollection)[0], jump == 5h ? 25 : 0);
  }

  const AchievementRecord running = Read(kCollection);
  // The second of expiry already counts as ended: the 5 is ignored without an error and the count
  // stays 25. Only the second of the reset begins a new cycle at 0.
  clock.Set(FromUnixSeconds(running.ExpireTimeSec));
  Add({{"collection_01", 5}});
  EXPECT_EQ(FirstCounts(kCollection)[0], 25);
  EXPECT_EQ(Read(kCollection).ExpireTimeSec, running.ExpireTimeSec);
  clock.Set(FromUnixSeconds(running.ResetTimeSec));
  EXPECT_EQ(FirstCounts(kCollection)[0], 0);
}

TEST_F(AchievementsTest, PassStagesArePaidOnceOnRequestOrElseAtTheReset) {
  Add({{"pass_free_01", 9}, {"pass_free_03", 9}, {"pass_free_05", 9}, {"pass_free_08", 1}});
  EXPECT_EQ(CoinsWon(), 0);
  // Only the full stage is answered for; the last one has just 1. Claiming the first again still
  // lists it, yet the two claims together bring 50 coins, not 100.
  EXPECT_EQ(Claim({"pass_free_01", "pass_free_08"}).size(), 1u);
  EXPECT_EQ(Claim({"pass_free_01"}).size(), 1u);
  EXPECT_EQ(CoinsWon(), 50);

  const AchievementRecord season = Read(kPass);
  clock.Set(FromUnixSeconds(season.ExpireTimeSec));
  // Between expiry and reset a full stage can still be claimed: 50 and 25 make 75.
  Claim({"pass_free_03"});
  EXPECT_EQ(CoinsWon(), 75);
  EXPECT_TRUE(be.achievements.TakeRewardsGrantedAtReset().empty());

  // Past the reset the fifth stage, full but never claimed, has been paid by itself, which brings
  // 75 to 125. It can no longer be claimed, and its reward is handed over for showing just once.
  clock.Advance(100 * 24h);
  EXPECT_THAT(FirstCounts(kPass), ElementsAre(0, 0, 0));
  EXPECT_TRUE(Claim({"pass_free_05"}).empty());
  EXPECT_EQ(CoinsWon(), 125);
  EXPECT_EQ(be.achievements.TakeRewardsGrantedAtReset().size(), 1u);
  EXPECT_TRUE(be.achievements.TakeRewardsGrantedAtReset().empty());
}

TEST_F(AchievementsTest, TheQuestsResetClearsItsStagesUntilItIsWon) {
  const auto reset = [&] { Await(be.server.Client().RpcAsync("RPC_RESET_JELLY_QUEST_ACHIEVEMENT")); };
  const AchievementRecord before = Read(kQuest);
  Add({{"quest_01", 1}, {"quest_02", 1}, {"collection_01", 5}});
  EXPECT_FALSE(Read(kQuest).SubAchievements[0].Reward);
  reset();
  EXPECT_THAT(FirstCounts(kQuest), ElementsAre(0, 0, 0));
  EXPECT_EQ(Read(kQuest).ExpireTimeSec, before.ExpireTimeSec);
  EXPECT_EQ(FirstCounts(kCollection)[0], 5);

  // A count of 1 fills every stage, which wins the quest and its 500 coins. If the reset still
  // cleared a won quest, the second round would pay again and make 1000.
  StageAmounts everyStage;
  for (const SubAchievementRecord& stage : before.SubAchievements) everyStage[stage.Id] = 1;
  Add(everyStage);
  reset();
  Add(everyStage);
  EXPECT_EQ(CoinsWon(), 500);
}

TEST(EventCatalogueTest, AFaultyDefinitionIsRefusedByFileAndEntry) {
  // Each case names the file without its extension, the place to change, the faulty value and a
  // word the error must contain. A RankMin of 1 in the second tier, for one, overlaps the tier
  // before it.
  const struct {
    const char* file;
    const char* pointer;
    Json value;
    const char* fault;
  } cases[] = {
      {"achievements.collection", "/block_collection_event/Schedule/PeriodHours", 0, "PeriodHours"},
      {"achievements.collection", "/block_collection_event/Stages/1/Reward/Items/sword", 1, "sword"},
      {"achievements.piggy", "/piggy_party_event/Stages/0/Id", "collection_01", "taken"},
      {"achievements.piggy", "/piggy_party_event/Stages/1/AdditionalProperties/sprite_id", "4", "picture"},
      {"achievements.piggy", "/piggy_party_event/Stages/1/Reward/Items/chest_wood", 1, "chest"},
      {"achievements.quest", "/jelly_quest_event/AdditionalProperties/total_reward", "3100", "even share"},
      {"achievements.quest", "/jelly_quest_event/Stages/0/Reward/Currencies/coins", 5, "last stage alone"},
      {"achievements.pass", "/premium_game_pass_event/Schedule/BreakHours", 2, "differ"},
      {"event_leaderboards", "/league_event/RewardTiers/1/RankMin", 1, "overlapping"},
      {"event_leaderboards", "/league_event/CohortSize", 5000, "CohortSize"},
  };
  TestRuntime runtime;
  for (const auto& [file, pointer, value, fault] : cases) {
    const std::string name = std::string(file) + ".json";
    Json content = Json::parse(ResourceLoader::ReadText("backend/" + name));
    // Replaces the value at the pointer or adds it where there was none, as with the unknown item
    // sword.
    content[Json::json_pointer(pointer)] = value;
    const TestCatalogue catalogue({{name, content.dump()}});
    // The admin is built inside the lambda, as its constructor is what throws. The message must
    // name the file, the quoted event and the fault.
    EXPECT_THAT(
        [&] { BackendAdmin(runtime.dataDir.Path(), runtime.clock, catalogue.Folders()); },
        testing::ThrowsMessage<DataError>(AllOf(HasSubstr(name), HasSubstr("_event\""), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace Ostrel
