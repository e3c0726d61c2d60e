/*
 * Checks how doubt about the player's holdings arises and how a new reading of them ends it. Calls
 * are lost on purpose in the test backend, and RunFor lets the retries and pauses pass in game
 * time.
 */
#include <gmock/gmock.h>

#include "core/store/HoldingsCatchUp.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/ConnectivityMonitor.h"
#include "support/TestBackend.h"

namespace Ostrel {
namespace {

struct HoldingsCatchUpTest : testing::Test, TestRuntime {
  TestBackend be{*this};
  std::shared_ptr<ForcedProbe> probe = std::make_shared<ForcedProbe>(true);
  // Needs the probe made above it, and is itself needed by catchUp below, so the order of the
  // members matters.
  ConnectivityMonitor monitor{{probe}};
  HoldingsCatchUp catchUp{be.systems.Logger(), be.economy, be.inventory, be.energy, &monitor};
};

TEST_F(HoldingsCatchUpTest, ALineThatComesBackWhileARoundFailsIsCaughtUpWithAtOnce) {
  probe->SetOnline(false);
  be.admin.SetLives(2);
  // The round reads the wallet, and fails on the lives; the monitor tells of the line in between.
  be.network.LoseNext(Loss::Request, kNetworkTries, "energy.get");
  // Keeps a call made from within Subscribe from bringing the line back before the round has
  // begun.
  bool subscribed = false;
  const auto watching = be.economy.Subscribe([&](auto&) {
    if (subscribed) probe->SetOnline(true);
  });
  subscribed = true;
  catchUp.Doubt();
  RunFor(2.5f);
  ASSERT_TRUE(probe->IsOnline()) << "the first round has begun";

  // One more second must do, which proves that the returning line starts a new round at once.
  RunFor(1);
  EXPECT_FALSE(catchUp.IsInDoubt()) << "not left to a pause that began after the line came back";
  EXPECT_EQ(be.energy.GetEnergy("lives")->Current, 2);
}

TEST_F(HoldingsCatchUpTest, APurchaseNotKnownHoldsItsGoodsInDoubtUntilTheBackendTells) {
  be.admin.SetCoins(20000);
  be.Refresh();
  const int64_t hammers = be.inventory.CountOf("booster_hammer");
  // Made, with its answers and the question about it lost.
  be.network.LoseNext(Loss::Answer, kNetworkTries, "economy.purchase");
  be.network.LoseNext(Loss::Request, kNetworkTries, "request.applied");
  ASSERT_EQ(Await(be.economy.BuyAsync("bundle_snack")).Outcome, PurchaseOutcome::NotKnown);

  EXPECT_TRUE(catchUp.IsInDoubt()) << "told by the economy itself";
  const struct {
    const char* id;
    bool mayBeHeld;
  } items[] = {
      {"bundle_snack", true}, {"special_offer", true}, {"booster_glove_3", false}, {"coins_daily", false}};
  // The doubt covers special_offer too, though bundle_snack was bought, but not booster_glove_3 or
  // coins_daily.
  for (const auto& item : items) EXPECT_EQ(catchUp.MayHoldUnseen(item.id), item.mayBeHeld) << item.id;

  RunFor(3);
  EXPECT_FALSE(catchUp.IsInDoubt());
  EXPECT_FALSE(catchUp.MayHoldUnseen("bundle_snack"));
  EXPECT_EQ(be.inventory.CountOf("booster_hammer"), hammers + 1) << "the goods are seen";
}

}  // namespace
}  // namespace Ostrel
