/*
 * Checks what a player holds (coins, items, timed items and lives) by acting through the client
 * services on a clock moved by hand. The services answer from caches that follow their own calls
 * and refreshes, while be.admin reads and sets the player on the backend, so a test may see the
 * two differ until a refresh. The tests count on the fixture's starting player, with 100 coins, 2
 * gems and 5 lives.
 */
#include "BackendFixture.h"

namespace Ostrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class HoldingsTest : public BackendFixture {
 protected:
  // Leaves out the items that have a name, so the expected lists hold just the nameless ones, in
  // store order.
  std::vector<std::string> Listed() {
    std::vector<std::string> ids;
    for (const auto& item : be.economy.StoreItems()) {
      if (item.Name.empty()) ids.push_back(item.Id);
    }
    return ids;
  }
  // Refreshes first, so that the record takes in the time the test has let pass.
  EnergyRecord Lives() {
    Await(be.energy.RefreshAsync());
    return *be.energy.GetEnergy("lives");
  }
  void GrantInfiniteLives(int64_t seconds) {
    be.admin.Grant({{.EnergyModifiers = {{.Id = "lives", .DurationSec = {seconds, seconds}}}}});
  }
};

TEST_F(HoldingsTest, APurchaseDebitsAndGrantsOrDoesNeither) {
  Await(Purchase(be.economy, "zebra"));
  EXPECT_EQ(be.economy.Balance("coins"), 40);
  // The zebra costs 100 - 40 = 60 coins, so 59 is one too few. The refusal must leave the gems at
  // 2 + 3 = 5, and the single coin granted later makes the price exactly.
  be.admin.SetCoins(59);
  EXPECT_EQ(RefusalOf(Purchase(be.economy, "zebra")), Refusal::FailedPrecondition);
  EXPECT_EQ(RefusalOf(Purchase(be.economy, "nothing")), Refusal::NotFound);
  EXPECT_EQ(be.admin.Player().items["gem"], 5);
  Await(be.economy.GrantAsync({{"coins", 1}}));
  Await(Purchase(be.economy, "zebra"));
  EXPECT_EQ(be.economy.Balance("coins"), 0);
}

TEST_F(HoldingsTest, AGrantMustBeSound) {
  EXPECT_EQ(RefusalOf(be.economy.GrantAsync({{"coins", -1}})), Refusal::InvalidArgument);
  EXPECT_EQ(RefusalOf(be.economy.GrantAsync({{"coins", INT64_MAX}})), Refusal::InvalidArgument);
  // The known currency comes first, yet its 5 coins must not stay granted when the second is
  // refused.
  EXPECT_EQ(RefusalOf(be.economy.GrantAsync({{"coins", 5}, {"pearls", 1}})), Refusal::NotFound);
  EXPECT_EQ(be.admin.Player().coins, 100);
}

TEST_F(HoldingsTest, LimitedItemsLeaveTheStoreWhileUsedUp) {
  EXPECT_THAT(Listed(), ElementsAre("zebra", "crate", "refill", "welcome", "gift"));
  for (const char* id : {"welcome", "gift"}) {
    Await(Purchase(be.economy, id));
    EXPECT_EQ(RefusalOf(Purchase(be.economy, id)), Refusal::FailedPrecondition);
  }
  EXPECT_THAT(Listed(), ElementsAre("zebra", "crate", "refill"));
  // Twelve hours bring back the gift but not the welcome item.
  clock.Advance(12h);
  Await(be.economy.RefreshAsync());
  EXPECT_THAT(Listed(), ElementsAre("zebra", "crate", "refill", "gift"));
}

TEST_F(HoldingsTest, ConsumptionIsAllOrNothingAndDropsEmptyRows) {
  be.admin.SetItem("crate", 1);
  // The crate is there but the third gem is not, so the crate must be kept too.
  EXPECT_EQ(RefusalOf(be.inventory.ConsumeItemsAsync({{"crate", 1}, {"gem", 3}})),
            Refusal::FailedPrecondition);
  EXPECT_EQ(RefusalOf(be.inventory.ConsumeItemsAsync({{"gem", -1}})), Refusal::InvalidArgument);
  EXPECT_TRUE(Await(be.inventory.ConsumeItemsAsync({{"gem", 2}})).empty());
  EXPECT_EQ(be.inventory.CountOf("crate"), 1);
  EXPECT_THAT(be.inventory.Items(),
              testing::Not(testing::Contains(testing::Field(&InventoryItemRecord::Id, "gem"))));
  EXPECT_EQ(Await(be.inventory.GetItemCodexAsync("test")).size(), 2u);
}

TEST_F(HoldingsTest, ChestsGrantTheirContentsAndMayNest) {
  be.admin.SetItem("vault", 1);
  const auto vault = Await(be.inventory.ConsumeItemsAsync({{"vault", 1}})).At("vault").Rewards.at(0);
  const int64_t drawn = vault.Currencies.At("coins");
  EXPECT_THAT(drawn, testing::AllOf(testing::Ge(10), testing::Le(20)));
  // The test never sets these two crates: they come out of the vault.
  EXPECT_EQ(Await(be.inventory.ConsumeItemsAsync({{"crate", 2}})).At("crate").Rewards.size(), 2u);
  EXPECT_EQ(be.inventory.CountOf("gem"), 4);
  EXPECT_EQ(be.admin.Player().coins, 106 + drawn);
  EXPECT_EQ(be.economy.Balance("coins"), 100) << "until the economy's own refresh";
}

TEST_F(HoldingsTest, TimedItemsRunOneAfterTheOtherAndThenGo) {
  const int64_t start = NowSec();
  be.admin.SetItem("short", 2);
  clock.Advance(30s);
  be.admin.SetItem("long", 1);
  Await(be.inventory.RefreshAsync());
  const auto item = std::ranges::find(be.inventory.Items(), "long", &InventoryItemRecord::Id);
  // The long item came 30 seconds after the start but waits for both short ones, so its end is
  // counted from the start. At 30 + 700 = 730 seconds all three have run out.
  EXPECT_EQ(item->NumericProperties.At("total_end_time_sec"), start + 720);
  clock.Advance(700s);
  Await(be.inventory.RefreshAsync());
  EXPECT_EQ(be.inventory.CountOf("short") + be.inventory.CountOf("long"), 0);
}

TEST_F(HoldingsTest, LivesRefillFromTheFirstSpendAndKeepPartWaits) {
  // Time spent with full lives earns nothing towards a refill. A life takes 600 seconds from the
  // first spend, so 1300 seconds after it two are back, the third is due at 1800 and the fifth at
  // 3000.
  clock.Advance(500s);
  const int64_t start = NowSec();
  Await(be.energy.SpendEnergyAsync("lives", 1));
  clock.Advance(100s);
  Await(be.energy.SpendEnergyAsync("lives", 4));
  EXPECT_EQ(RefusalOf(be.energy.SpendEnergyAsync("lives", 1)), Refusal::FailedPrecondition);
  clock.Advance(1200s);
  EXPECT_EQ(Lives().Current, 2);
  EXPECT_EQ(Lives().NextRefillTimeSec, start + 1800);
  EXPECT_EQ(Lives().MaxRefillTimeSec, start + 3000);

  Await(Purchase(be.economy, "refill"));
  EXPECT_EQ(Lives().Current, 5);
  EXPECT_EQ(Lives().NextRefillTimeSec, 0);
}

TEST_F(HoldingsTest, AClockSetBackTakesNoLifeAndStretchesNoWait) {
  be.admin.SetLives(0);
  clock.Advance(1300s);
  EXPECT_EQ(Lives().Current, 2);
  // The 100 seconds already waited may be lost, but the next life is then at most one full wait of
  // 600 seconds away, not ten days.
  clock.Advance(-240h);
  EXPECT_EQ(Lives().Current, 2);
  clock.Advance(601s);
  EXPECT_EQ(Lives().Current, 3);
}

TEST_F(HoldingsTest, InfiniteLivesMergeAndMakeSpendingFree) {
  be.admin.SetLives(0);
  const int64_t start = NowSec();
  GrantInfiniteLives(100);
  GrantInfiniteLives(200);
  Await(be.energy.SpendEnergyAsync("lives", 1));
  // While the modifier runs, one life shows although none is stored. The 300 seconds are shorter
  // than a refill, so none is left when it ends.
  EXPECT_EQ(Lives().Current, 1);
  EXPECT_EQ(Lives().Modifiers.size(), 1u);
  EXPECT_EQ(Lives().InfiniteEndTimeSec(), start + 300);
  clock.Advance(300s);
  EXPECT_EQ(Lives().Current, 0);
  EXPECT_TRUE(Lives().Modifiers.empty());
}

}  // namespace
}  // namespace Ostrel
