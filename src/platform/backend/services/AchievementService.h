// The recurring achievements behind the live events. The rewards of their stages reach the wallet, the
// inventory and the energies at those services' own next refresh.
#pragma once

#include <vector>

#include "platform/backend/client/BackendService.h"
#include "platform/backend/records/AchievementRecord.h"
#include "platform/base/Event.h"

namespace Ostrel {

/// Amounts by stage id.
using StageAmounts = IdMap<int64_t>;

class AchievementService : public BackendService<AchievementService> {
 public:
  AchievementService(IAppLogger& logger, GameServerService& server)
      : BackendService("AchievementService", logger, server) {}

  Task<> RefreshAsync() override;

  /// Sorted by id, running or not.
  const std::vector<AchievementRecord>& RepeatAchievements() const { return _achievements; }
  /// Null when there is no such achievement.
  const AchievementRecord* Find(std::string_view id) const;

  /// Adds to each stage up to its `MaxCount`. A chained stage counts once the one before it is claimed, and
  /// is claimed by the update that fills it. Nothing counts after the expiry.
  Task<> UpdateAchievementsAsync(StageAmounts amounts);

  /// Claims those of the stages that are full, and gives the rewards of all of them that are claimed then.
  Task<std::vector<GrantedReward>> ClaimAchievementsAsync(std::vector<std::string> stageIds);

  /// What the backend has granted, since the last call, for stages that were full and unclaimed at a reset.
  std::vector<GrantedReward> TakeRewardsGrantedAtReset() { return std::exchange(_grantedAtReset, {}); }
  bool HasRewardsGrantedAtReset() const { return !_grantedAtReset.empty(); }
  /// After the observers, when an answer has brought rewards granted at a reset.
  Event<> OnRewardsGrantedAtReset;

 private:
  void UpdateCache(const Json& state) override;
  Task<> CollectResetRewards(Task<Json> call);

  std::vector<AchievementRecord> _achievements;
  std::vector<GrantedReward> _grantedAtReset;
};

}  // namespace Ostrel
