// One period of an event leaderboard, as the player sees it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/records/Rewards.h"

namespace Ostrel {

struct EventRankingScore {
  /// The owner's user id.
  std::string Id;
  std::string Username;
  /// From 1.
  int64_t Rank = 0;
  int64_t Score = 0;
  int64_t Subscore = 0;
  /// How many writes made up the score.
  int64_t NumScores = 0;
  int64_t CreateTimeSec = 0;
  int64_t UpdateTimeSec = 0;
};

/// The prize of the ranks from `RankMin` to `RankMax`, both included.
struct EventRankingRewardTier {
  int64_t RankMin = 0;
  int64_t RankMax = 0;
  RewardDefinition AvailableRewards;
};

struct EventLeaderboardState {
  /// The player's cohort in order of rank; empty before the roll.
  std::vector<EventRankingScore> Scores;
  std::vector<EventRankingRewardTier> RewardTiers;
  /// The prize of the player's present rank; absent outside the tiers and without a score.
  std::optional<RewardDefinition> AvailableRewards;
  /// What a claim paid. Only the answer to the claim has it.
  std::optional<GrantedReward> Reward;
  IdMap<std::string> AdditionalProperties;
  int64_t EndTimeSec = 0;
  int64_t ExpiryTimeSec = 0;
  bool CanClaim = false;
  bool CanRoll = false;
  bool IsActive = false;

  /// Null when that user is not in the cohort.
  const EventRankingScore* FindScore(std::string_view userId) const {
    for (const EventRankingScore& score : Scores) {
      if (score.Id == userId) return &score;
    }
    return nullptr;
  }

  /// Null when the rank earns nothing.
  const EventRankingRewardTier* FindTier(int64_t rank) const {
    for (const EventRankingRewardTier& tier : RewardTiers) {
      if (tier.RankMin <= rank && rank <= tier.RankMax) return &tier;
    }
    return nullptr;
  }
};

}  // namespace Ostrel
