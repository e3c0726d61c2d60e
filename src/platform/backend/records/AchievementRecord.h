// A recurring achievement and its stages, as they stood when the backend was last asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/records/Rewards.h"

namespace Ostrel {

struct SubAchievementRecord {
  /// Unique across all achievements.
  std::string Id;
  /// May hold "{0}" for the stage's target.
  std::string Description;
  int64_t Count = 0;
  int64_t MaxCount = 0;
  /// 0 while it is unclaimed.
  int64_t ClaimTimeSec = 0;
  int64_t ExpireTimeSec = 0;
  std::vector<std::string> PreconditionIds;
  /// What it offers, and what its claim granted. Both are absent when it offers nothing.
  std::optional<RewardDefinition> AvailableRewards;
  std::optional<GrantedReward> Reward;
  IdMap<std::string> AdditionalProperties;

  bool IsClaimed() const { return ClaimTimeSec != 0; }
  bool IsFull() const { return Count >= MaxCount; }

  /// Two readings of one stage are equal.
  bool operator==(const SubAchievementRecord& other) const { return Id == other.Id; }
};

struct AchievementRecord {
  std::string Id;
  std::string Name;
  std::string Category;
  /// The backend's clock when it answered.
  int64_t CurrentTimeSec = 0;
  /// Progress counts until the expiry. The next cycle starts at the reset, which is always ahead.
  int64_t ExpireTimeSec = 0;
  int64_t ResetTimeSec = 0;
  /// In the catalogue's order.
  std::vector<SubAchievementRecord> SubAchievements;
  IdMap<std::string> AdditionalProperties;

  /// Null when there is no such stage.
  const SubAchievementRecord* FindStage(std::string_view id) const {
    for (const SubAchievementRecord& stage : SubAchievements) {
      if (stage.Id == id) return &stage;
    }
    return nullptr;
  }

  bool operator==(const AchievementRecord& other) const { return Id == other.Id; }
};

}  // namespace Ostrel
