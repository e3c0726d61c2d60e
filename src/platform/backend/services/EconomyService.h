// The player's wallet and the store.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/backend/client/BackendService.h"
#include "platform/backend/records/StoreItemRecord.h"

namespace Ostrel {

class EconomyService : public BackendService<EconomyService> {
 public:
  EconomyService(IAppLogger& logger, GameServerService& server)
      : BackendService("EconomyService", logger, server) {}

  /// Reads the wallet and the store.
  Task<> RefreshAsync() override;

  const IdMap<int64_t>& Wallet() const { return _wallet; }
  int64_t Balance(std::string_view currency) const { return _wallet.ValueOr(currency); }

  /// In the catalogue's order, without the limited items that are used up.
  const std::vector<StoreItemRecord>& StoreItems() const { return _storeItems; }
  std::optional<StoreItemRecord> FindStoreItem(std::string_view id) const;

  /// Pays and grants in one step; refused when the funds are short. Items and energies show at their own
  /// services' next refresh. Buying again straight after a network failure repeats that purchase, so it is
  /// charged once.
  Task<GrantedReward> PurchaseStoreItemAsync(std::string itemId);
  /// After the last purchase of `itemId` failed on the network: whether the backend made it after all, asked
  /// while the line fails, at most five times. When it was made, the wallet is read again. Null while the
  /// line cannot tell; false when no purchase of that item is unanswered.
  Task<std::optional<bool>> WasLostPurchaseMadeAsync(std::string itemId);

  Task<> GrantAsync(std::map<std::string, int64_t> currencies);

 private:
  /// A purchase that the server may or may not have made.
  struct UnansweredPurchase {
    std::string itemId;
    std::string requestId;
    uint64_t writeCount;
    /// Buying the same again repeats it, until the wallet has been read since.
    bool repeatable = true;
  };

  void UpdateCache(const Json& state) override;

  IdMap<int64_t> _wallet;
  std::vector<StoreItemRecord> _storeItems;
  std::optional<UnansweredPurchase> _unanswered;
};

}  // namespace Ostrel
