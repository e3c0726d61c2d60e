/*
 * Sends reads, updates and claims of achievements through `CollectResetRewards`, which stores the
 * rewards listed in the answer until `TakeRewardsGrantedAtReset` empties the store. The
 * achievements arrive separately, through `UpdateCache`, which replaces the whole list; a pointer
 * from `Find` must not be kept across that.
 */
#include "platform/backend/services/AchievementService.h"

#include "platform/backend/records/EventRecordJson.h"

namespace Ostrel {

Task<> AchievementService::RefreshAsync() { return CollectResetRewards(ReadAsync("achievements.list", {})); }

const AchievementRecord* AchievementService::Find(std::string_view id) const {
  const auto found = std::ranges::find(_achievements, id, &AchievementRecord::Id);
  return found == _achievements.end() ? nullptr : &*found;
}

Task<> AchievementService::UpdateAchievementsAsync(StageAmounts amounts) {
  return CollectResetRewards(WriteAsync("achievements.update", {{"Amounts", amounts}}));
}

Task<std::vector<GrantedReward>> AchievementService::ClaimAchievementsAsync(
    std::vector<std::string> stageIds) {
  co_await CollectResetRewards(WriteAsync("achievements.claim", {{"StageIds", stageIds}}));
  std::vector<GrantedReward> rewards;
  // Walks the cached stages, not the given ids, so an id given twice yields its reward once, and a
  // stage without a `Reward` is passed over.
  for (const AchievementRecord& achievement : _achievements) {
    for (const SubAchievementRecord& stage : achievement.SubAchievements) {
      if (stage.Reward && std::ranges::count(stageIds, stage.Id) > 0) rewards.push_back(*stage.Reward);
    }
  }
  co_return rewards;
}

void AchievementService::UpdateCache(const Json& state) {
  _achievements = state.get<std::vector<AchievementRecord>>();
}

Task<> AchievementService::CollectResetRewards(Task<Json> call) {
  const Json rewards = co_await call;
  for (const Json& reward : rewards) _grantedAtReset.push_back(reward.get<GrantedReward>());
  // Raised after the whole batch is stored, so a listener can take all of it at once.
  if (!rewards.empty()) OnRewardsGrantedAtReset();
}

}  // namespace Ostrel
