// The player's wallet and the store.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/backend/client/BackendService.h"
#include "platform/backend/records/LevelWin.h"
#include "platform/backend/records/StoreItemRecord.h"
#include "platform/base/Event.h"

namespace Ostrel {

/// What became of a purchase, as far as the game can tell.
enum class PurchaseOutcome {
  Made,
  /// Refused, never sent, or the backend tells that it did not make it.
  NotMade,
  /// It may have reached the backend, and nothing answered the question whether it was made.
  NotKnown
};

struct PurchaseResult {
  PurchaseOutcome Outcome = PurchaseOutcome::NotMade;
  /// What the last try failed with; null when the purchase was made.
  std::exception_ptr Failure;
};

class EconomyService : public BackendService<EconomyService> {
 public:
  EconomyService(IAppLogger& logger, GameServerService& server)
      : BackendService("EconomyService", logger, server, FirstRead::Needed) {}

  /// Reads the wallet and the store.
  Task<> RefreshAsync() override;

  const IdMap<int64_t>& Wallet() const { return _wallet; }
  int64_t Balance(std::string_view currency) const { return _wallet.ValueOr(currency); }

  /// In the catalogue's order, without the limited items that are used up.
  const std::vector<StoreItemRecord>& StoreItems() const { return _storeItems; }
  std::optional<StoreItemRecord> FindStoreItem(std::string_view id) const;

  /// The purchase of every paid path, which pays and grants in one step: the tries of one purchase under
  /// `RetryPolicies::Purchase`, refused when the funds are short. When the tries end and one may have reached
  /// the backend (its answer lost or unreadable), the backend is asked whether it was made, and a purchase
  /// found made reads the wallet again. Items and energies show at their own services' next refresh. Each
  /// call is a purchase of its own: one not known stays to be asked about, and the paid paths buy nothing
  /// that it may have paid for meanwhile (`BuyStoreItemAsync`). `whenMade` runs once, when the purchase is
  /// known to have been made: before this returns, or in the `SettleLostPurchasesAsync` that finds it made.
  Task<PurchaseResult> BuyAsync(std::string itemId, std::function<void()> whenMade = {});

  /// Asks again about each purchase whose outcome was not known. True when one of them was made; the wallet
  /// has been read again then.
  Task<bool> SettleLostPurchasesAsync();
  bool HasLostPurchases() const { return !_lost.empty(); }
  /// Raised with the store item of a purchase as it ends not known, before `BuyAsync` returns.
  Event<const std::string&> OnPurchaseNotKnown;

  Task<> GrantAsync(std::map<std::string, int64_t> currencies);
  /// Tells the backend of a won level, which moves the player on from its place and pays its coins, once for
  /// each place. The stats show the place at their next refresh.
  Task<> BookLevelWinAsync(LevelWin win);

 private:
  /// A purchase that the backend may or may not have made.
  struct LostPurchase {
    std::string itemId;
    std::string requestId;
    std::function<void()> whenMade;
    /// Whether a try may have reached the backend; so for every purchase in the list.
    bool mayHaveArrived = false;
  };

  void KeepLost(LostPurchase purchase);
  void ReportMade(const LostPurchase& purchase) const;
  Task<GrantedReward> SendPurchaseAsync(std::string itemId, std::string requestId);
  /// Null while the line cannot tell.
  Task<std::optional<bool>> WasAppliedAsync(std::string requestId);
  Task<> ReadWalletAfterPurchase();

  void UpdateCache(const Json& state) override;

  IdMap<int64_t> _wallet;
  std::vector<StoreItemRecord> _storeItems;
  std::vector<LostPurchase> _lost;
};

}  // namespace Ostrel
