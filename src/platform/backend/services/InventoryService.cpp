/*
 * Answers counts and end times from the cached items, which `UpdateCache` replaces whole. The
 * codex and the contents of consumed chests are instead handed straight to the caller from the
 * answers.
 */
#include "platform/backend/services/InventoryService.h"

#include "platform/backend/records/RecordJson.h"

namespace Ostrel {

Task<> InventoryService::RefreshAsync() { return ReadAsync("inventory.list", {}); }

int64_t InventoryService::CountOf(std::string_view id) const {
  const auto item = std::ranges::find(_items, id, &InventoryItemRecord::Id);
  // An item that is not listed counts as 0.
  return item == _items.end() ? 0 : item->Count;
}

std::optional<double> InventoryService::LastEndTimeSec(std::string_view category) const {
  std::optional<double> last;
  for (const InventoryItemRecord& item : _items) {
    const double* end = item.NumericProperties.Find("total_end_time_sec");
    // The first timed item sets the start value through `value_or`, and later ones can only raise
    // it: ends of 100, 250 and 200 give 250. Items without the property are skipped.
    if (item.Category == category && end) last = std::max(last.value_or(*end), *end);
  }
  return last;
}

Task<std::vector<InventoryItemRecord>> InventoryService::GetItemCodexAsync(std::string category) {
  const Json codex = co_await ReadAsync("inventory.codex", {{"Category", category}});
  co_return codex.get<std::vector<InventoryItemRecord>>();
}

Task<IdMap<GrantedRewardList>> InventoryService::ConsumeItemsAsync(std::map<std::string, int64_t> items) {
  co_return (co_await WriteAsync("inventory.consume", {{"Items", items}})).get<IdMap<GrantedRewardList>>();
}

void InventoryService::UpdateCache(const Json& state) {
  _items = state.get<std::vector<InventoryItemRecord>>();
}

}  // namespace Ostrel
