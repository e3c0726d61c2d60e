#include "core/store/StorePurchases.h"

#include "core/ServerRetry.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Ostrel {

namespace {
/// The goods of a store item are items or lives; the wallet the economy service reads itself.
Task<> ReadGoods() {
  IAppLogger* logger = &SystemsContainer::Current()->Logger();
  co_await WhenAll({RetryOnNetworkError(logger, "refresh inventory",
                                        [] { return GetSystem<InventoryService>().RefreshAsync(); }),
                    RetryOnNetworkError(logger, "refresh energies",
                                        [] { return GetSystem<EnergyService>().RefreshAsync(); })});
}
}  // namespace

Task<PurchaseResult> BuyStoreItemAsync(std::string itemId, std::function<void()> whenMade) {
  const PurchaseResult result = co_await GetSystem<EconomyService>().BuyAsync(itemId, std::move(whenMade));
  if (result.Outcome == PurchaseOutcome::NotKnown) {
    IAppLogger* logger = &SystemsContainer::Current()->Logger();
    co_await WhenAll({RetryOnNetworkError(logger, "refresh the wallet",
                                          [] { return GetSystem<EconomyService>().RefreshAsync(); }),
                      ReadGoods()});
  }
  co_return result;
}

Task<bool> SettleLostPurchasesAsync() {
  auto& economy = GetSystem<EconomyService>();
  if (!economy.HasLostPurchases()) co_return false;
  const bool anyMade = co_await economy.SettleLostPurchasesAsync();
  if (anyMade) co_await ReadGoods();
  co_return anyMade;
}

}  // namespace Ostrel
