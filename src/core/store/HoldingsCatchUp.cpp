#include "core/store/HoldingsCatchUp.h"

#include <algorithm>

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

/// Gives whether it was answered. The round is tried again, so a failure is not logged here.
Task<bool> Read(BackendServiceBase* service) {
  co_return !co_await ErrorOf(WithNetworkRetries([service] { return service->RefreshAsync(); }));
}

}  // namespace

HoldingsCatchUp::HoldingsCatchUp(IAppLogger& logger, EconomyService& economy, InventoryService& inventory,
                                 EnergyService& energies, ConnectivityMonitor* connectivity)
    : _logger(logger), _economy(economy), _inventory(inventory), _energies(energies) {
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

bool HoldingsCatchUp::MayHoldUnseen(const StoreItemRecord& item) const {
  return std::ranges::any_of(_paidFor, [&](const std::string& id) {
    const auto paid = _economy.FindStoreItem(id);
    return id == item.Id || (paid && GrantsAnyOf(*paid, item));
  });
}

Task<bool> HoldingsCatchUp::TryNowAsync() {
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
  bool answered = !_economy.HasLostPurchases();
  answered &= co_await Read(&_economy);
  answered &= co_await Read(&_inventory);
  answered &= co_await Read(&_energies);
  if (!answered || doubts != _doubts) co_return false;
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
