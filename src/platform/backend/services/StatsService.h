// The numbers that the backend keeps for the player, such as the level reached.
#pragma once

#include <vector>

#include "platform/backend/client/BackendService.h"
#include "platform/backend/records/IdMap.h"
#include "platform/backend/records/StatRecord.h"

namespace Ostrel {

class StatsService : public BackendService<StatsService> {
 public:
  StatsService(IAppLogger& logger, GameServerService& server)
      : BackendService("StatsService", logger, server, FirstRead::Needed) {}

  Task<> RefreshAsync() override;

  /// A stat exists from its first change on.
  const IdMap<StatRecord>& PublicStats() const { return _stats; }

  /// Applies the changes in order, all or none.
  Task<> UpdateStatsAsync(std::vector<StatChange> publicChanges);

 private:
  void UpdateCache(const Json& state) override;

  IdMap<StatRecord> _stats;
};

}  // namespace Ostrel
