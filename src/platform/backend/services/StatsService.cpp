/*
 * Reads and changes the stats through the backend, and keeps them in a map that `UpdateCache`
 * replaces whole.
 */
#include "platform/backend/services/StatsService.h"

#include "platform/backend/records/RecordJson.h"

namespace Ostrel {

Task<> StatsService::RefreshAsync() { return ReadAsync("stats.get", {}); }

Task<> StatsService::UpdateStatsAsync(std::vector<StatChange> publicChanges) {
  return WriteAsync("stats.update", {{"Changes", publicChanges}});
}

void StatsService::UpdateCache(const Json& state) { _stats = state.get<IdMap<StatRecord>>(); }

}  // namespace Ostrel
