// The numbers that the backend keeps for the player, such as the level reached.
#pragma once

#include <vector>

#include "platform/backend/client/BackendService.h"
#include "platform/backend/records/IdMap.h"
#include "platform/backend/records/LevelWin.h"
#include "platform/backend/records/StatRecord.h"

namespace Ostrel {

class StatsService : public BackendService<StatsService> {
 public:
  StatsService(IAppLogger& logger, GameServerService& server)
      : BackendService("StatsService", logger, server) {}

  Task<> RefreshAsync() override;

  /// A stat exists from its first change on.
  const IdMap<StatRecord>& PublicStats() const { return _stats; }

  /// Applies the changes in order, all or none.
  Task<> UpdateStatsAsync(std::vector<StatChange> publicChanges);
  /// Tells the backend of a won level, which moves the player on from its place and pays its coins, once for
  /// each place. The wallet shows the coins at the economy's next refresh.
  Task<> BookLevelWinAsync(LevelWin win);

 private:
  void UpdateCache(const Json& state) override;

  IdMap<StatRecord> _stats;
};

}  // namespace Ostrel
