#include "core/store/HoldingsCatchUp.h"

#include <algorithm>

#include "core/store/ReadHoldings.h"
#include "platform/backend/client/RetryPolicies.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/ConnectivityMonitor.h"

namespace Ostrel {

namespace {

/// The goods of a store item: what it grants other than coins, which the wallet tells.
bool GrantsAnyOf(const StoreItemRecord& item, const StoreItemRecord& other) {
  const RewardContents& goods = item.AvailableRewards.Guaranteed;
  const RewardContents& others = other.AvailableRewards.Guaranteed;
  const auto shared = [](const auto& mine, const auto& theirs) {
    return std::ranges::any_of(mine, [&](const auto& entry) { return theirs.Contains(entry.first); });
  };
  return item.Id == other.Id || shared(goods.Items, others.Items) ||
         shared(goods.Energies, others.Energies) ||
         std::ranges::any_of(goods.EnergyModifiers, [&](const RewardEnergyModifier& modifier) {
           return std::ranges::any_of(others.EnergyModifiers, [&](const RewardEnergyModifier& theirs) {
             return theirs.Id == modifier.Id;
           });
         });
}

}  // namespace

HoldingsCatchUp::HoldingsCatchUp(IAppLogger& logger, EconomyService& economy, InventoryService& inventory,
                                 EnergyService& energies, ConnectivityMonitor* connectivity)
    : _logger(logger), _economy(economy), _inventory(inventory), _energies(energies) {
  _purchasesNotKnown =
      economy.OnPurchaseNotKnown.Subscribe([this](const std::string& itemId) { Doubt(itemId); });
  // Watched all along, not only in the pauses: the line may come back while a round is failing.
  if (connectivity) {
    _watching = connectivity->OnConnectivityChanged.Subscribe([this](bool online) {
      if (online) _lineBack.Set();
    });
  }
}

void HoldingsCatchUp::Doubt(std::string paidFor) {
  ++_doubts;
  if (!paidFor.empty()) _paidFor.insert(std::move(paidFor));
  _inDoubt = true;
  // A loop that is still pausing after the last round takes this doubt on.
  if (_loop.IsDone()) _loop = Run();
}

bool HoldingsCatchUp::MayHoldUnseen(std::string_view itemId) const {
  if (_paidFor.contains(itemId)) return true;
  const auto item = _economy.FindStoreItem(itemId);
  return item && std::ranges::any_of(_paidFor, [&](const std::string& id) {
           const auto paid = _economy.FindStoreItem(id);
           return paid && GrantsAnyOf(*paid, *item);
         });
}

Task<bool> HoldingsCatchUp::TryNowAsync() {
  if (!_inDoubt) return TaskFromResult(true);
  if (_round.IsDone()) _round = RoundAsync();
  return _round;
}

Task<> HoldingsCatchUp::Run() {
  _logger.Info("[HoldingsCatchUp] The holdings will be read again once the line is back.");
  // Only a return of the line after the doubt shortens a pause.
  _lineBack = {};
  // A round that the player asked for may end the doubt during a pause.
  co_await RunTries(
      RetryPolicies::CatchUpHoldings, [this](int, bool) { return TryNowAsync(); },
      {.stop = [this] { return !_inDoubt; }, .pause = [this](float seconds) { return PauseAsync(seconds); }});
  _logger.Info("[HoldingsCatchUp] The holdings are read again.");
}

Task<bool> HoldingsCatchUp::RoundAsync() {
  const uint64_t doubts = _doubts;
  // The lost purchases first: one found made has changed what the readings will tell.
  if (_economy.HasLostPurchases()) co_await _economy.SettleLostPurchasesAsync();
  // The round is tried again, so a failed reading is not logged here.
  const bool read =
      !co_await ReadAgainAsync({&_economy, &_inventory, &_energies}, FailedReads::RetriedQuietly);
  if (_economy.HasLostPurchases() || !read || doubts != _doubts) co_return false;
  _paidFor.clear();
  _inDoubt = false;
  co_return true;
}

Task<> HoldingsCatchUp::PauseAsync(float seconds) {
  if (!_lineBack.IsSet()) {
    const CancellationSource pauseOver;
    co_await WhenAny({_lineBack.Wait(), IdleDelay(seconds, pauseOver.Token())});
    pauseOver.Cancel();
  }
  _lineBack = {};
}

}  // namespace Ostrel
