#include "core/store/StorePurchases.h"

#include "core/ServerRetry.h"
#include "core/store/HoldingsCatchUp.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Ostrel {

namespace {

/// Gives whether all were answered.
Task<bool> ReadAll(std::vector<Task<std::exception_ptr>> reads) {
  bool answered = true;
  for (auto& read : reads) answered &= !co_await read;
  co_return answered;
}

/// The goods of a store item are items or lives; the wallet the economy service reads itself.
Task<bool> ReadHoldings() {
  IAppLogger* logger = &SystemsContainer::Current()->Logger();
  std::vector<Task<std::exception_ptr>> reads;
  reads.push_back(RetryOnNetworkError(logger, "refresh the wallet",
                                      [] { return GetSystem<EconomyService>().RefreshAsync(); }));
  reads.push_back(RetryOnNetworkError(logger, "refresh inventory",
                                      [] { return GetSystem<InventoryService>().RefreshAsync(); }));
  reads.push_back(RetryOnNetworkError(logger, "refresh energies",
                                      [] { return GetSystem<EnergyService>().RefreshAsync(); }));
  return ReadAll(std::move(reads));
}

}  // namespace

Task<PurchaseResult> BuyStoreItemAsync(std::string itemId, std::function<void()> whenMade) {
  const PurchaseResult result = co_await GetSystem<EconomyService>().BuyAsync(itemId, std::move(whenMade));
  if (result.Outcome == PurchaseOutcome::NotKnown) {
    // Read now too, in case only the answers were lost: the counters show what the backend made at once.
    GetSystem<HoldingsCatchUp>().Doubt(itemId);
    co_await ReadHoldings();
  }
  co_return result;
}

Task<bool> CatchUpHoldingsAsync() {
  if (!HoldingsInDoubt()) co_return true;
  auto& catchUp = GetSystem<HoldingsCatchUp>();
  if (!catchUp.IsInDoubt()) catchUp.Doubt();
  co_return co_await catchUp.TryNowAsync();
}

bool HoldingsInDoubt() {
  return GetSystem<EconomyService>().HasLostPurchases() || GetSystem<HoldingsCatchUp>().IsInDoubt();
}

bool MayHoldUnseen(const StoreItemRecord& item) { return GetSystem<HoldingsCatchUp>().MayHoldUnseen(item); }

Task<> ReadHoldingsAfterPurchase() {
  const auto read = co_await ErrorOf(
      WhenAll({GetSystem<EconomyService>().RefreshAsync(), GetSystem<InventoryService>().RefreshAsync()}));
  if (!read) co_return;
  EngineLog().Warn("Could not refresh the holdings after a purchase: {0}", Describe(read));
  GetSystem<HoldingsCatchUp>().Doubt();
}

}  // namespace Ostrel
