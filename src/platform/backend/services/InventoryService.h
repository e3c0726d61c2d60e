// The items that the player owns.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/backend/client/BackendService.h"
#include "platform/backend/records/InventoryItemRecord.h"
#include "platform/backend/records/Rewards.h"

namespace Ostrel {

class InventoryService : public BackendService<InventoryService> {
 public:
  InventoryService(IAppLogger& logger, GameServerService& server)
      : BackendService("InventoryService", logger, server, FirstRead::Needed) {}

  Task<> RefreshAsync() override;

  /// In the catalogue's order. An item of which none is left is not listed.
  const std::vector<InventoryItemRecord>& Items() const { return _items; }
  int64_t CountOf(std::string_view id) const;
  /// When the last of the timed items of `category` ends, as "total_end_time_sec" gives it in Unix seconds;
  /// none without a timed one. It may have passed already.
  std::optional<double> LastEndTimeSec(std::string_view category) const;

  /// The definitions of the items of `category`, or of all items when it is empty.
  Task<std::vector<InventoryItemRecord>> GetItemCodexAsync(std::string category = {});

  /// Takes all of `items` or, when one is short, none. Gives what each chest among them held, which has been
  /// granted; currencies and energies show at their own services' next refresh.
  Task<IdMap<GrantedRewardList>> ConsumeItemsAsync(std::map<std::string, int64_t> items);

 private:
  void UpdateCache(const Json& state) override;

  std::vector<InventoryItemRecord> _items;
};

}  // namespace Ostrel
