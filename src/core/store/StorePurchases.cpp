#include "core/store/StorePurchases.h"

#include "core/store/HoldingsCatchUp.h"
#include "core/store/ReadHoldings.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Ostrel {

namespace {

PurchaseResult RefusedWhileInDoubt(const std::string& itemId) {
  EngineLog().Warn("Not buying {0} while an earlier purchase of its goods is not known.", itemId);
  return {PurchaseOutcome::NotMade, std::make_exception_ptr(HeldBackInDoubtError(
                                        "An earlier purchase of the same goods is not known yet."))};
}

}  // namespace

Task<PurchaseResult> BuyStoreItemAsync(std::string itemId, std::function<void()> whenMade) {
  // Charging now could make the player pay twice for the same goods.
  if (GetSystem<HoldingsCatchUp>().MayHoldUnseen(itemId)) co_return RefusedWhileInDoubt(itemId);
  const PurchaseResult result = co_await GetSystem<EconomyService>().BuyAsync(itemId, std::move(whenMade));
  // Read now too, in case only the answers were lost: the counters show what the backend made at once.
  if (result.Outcome == PurchaseOutcome::NotKnown)
    co_await ReadAgainAsync(Holdings::All(), FailedReads::RetriedAndLogged);
  co_return result;
}

Task<bool> CatchUpHoldingsAsync() { return GetSystem<HoldingsCatchUp>().TryNowAsync(); }

bool HoldingsInDoubt() { return GetSystem<HoldingsCatchUp>().IsInDoubt(); }

Task<> ReadWalletAndInventoryAfterPurchase() {
  const auto failure = co_await ReadAgainAsync(Holdings::WalletAndInventory(), FailedReads::OneTry);
  if (!failure) co_return;
  EngineLog().Warn("Could not refresh the holdings after a purchase: {0}", Describe(failure));
  GetSystem<HoldingsCatchUp>().Doubt();
}

}  // namespace Ostrel
