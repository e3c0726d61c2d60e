#include <gmock/gmock.h>

#include "core/store/HoldingsCatchUp.h"
#include "platform/backend/system/ConnectivityMonitor.h"
#include "support/TestBackend.h"

namespace Ostrel {
namespace {

struct HoldingsCatchUpTest : testing::Test, TestRuntime {
  TestBackend be{*this};
  std::shared_ptr<ForcedProbe> probe = std::make_shared<ForcedProbe>(true);
  ConnectivityMonitor monitor{{probe}};
  HoldingsCatchUp catchUp{be.systems.Logger(), be.economy, be.inventory, be.energy, &monitor};
};

TEST_F(HoldingsCatchUpTest, ALineThatComesBackWhileARoundFailsIsCaughtUpWithAtOnce) {
  probe->SetOnline(false);
  be.admin.SetLives(2);
  // The round reads the wallet, and fails on the lives; the monitor tells of the line in between.
  be.network.LoseNext(Loss::Request, kNetworkTries, "energy.get");
  bool subscribed = false;
  const auto watching = be.economy.Subscribe([&](auto&) {
    if (subscribed) probe->SetOnline(true);
  });
  subscribed = true;
  catchUp.Doubt();
  RunFor(2.5f);
  ASSERT_TRUE(probe->IsOnline()) << "the first round has begun";

  RunFor(1);
  EXPECT_FALSE(catchUp.IsInDoubt()) << "not left to a pause that began after the line came back";
  EXPECT_EQ(be.energy.GetEnergy("lives")->Current, 2);
}

}  // namespace
}  // namespace Ostrel
