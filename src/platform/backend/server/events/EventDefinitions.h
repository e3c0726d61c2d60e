// The live events of the catalogue: the topics "achievements" and "event_leaderboards".
#pragma once

#include <optional>
#include <vector>

#include "platform/backend/records/EventLeaderboardState.h"
#include "platform/backend/server/Call.h"
#include "platform/backend/server/events/EventSchedule.h"

namespace Ostrel {

struct StageDefinition {
  std::string Id;
  int64_t MaxCount = 0;
  std::optional<RewardDefinition> Reward;
  IdMap<std::string> AdditionalProperties;
};

struct AchievementDefinition {
  std::string Id;
  std::string Name;
  std::string Category;
  std::string StageDescription;
  EventSchedule Schedule;
  /// Its stages are open side by side and wait to be claimed. Otherwise they form a chain, and filling one
  /// claims it.
  bool ClaimOnRequest = false;
  /// The operation that clears its stages, if there is one.
  std::optional<std::string> ResetCall;
  IdMap<std::string> AdditionalProperties;
  std::vector<StageDefinition> Stages;
};

struct EventLeaderboardDefinition {
  std::string Id;
  EventSchedule Schedule;
  /// The player included.
  int CohortSize = 0;
  /// What the keenest rival can be expected to score in a day.
  int TopScorePerDay = 0;
  IdMap<std::string> AdditionalProperties;
  std::vector<EventRankingRewardTier> RewardTiers;
};

/// Both throw `DataError` for a definition that the game could not show or play. Achievements come sorted by
/// id.
std::vector<AchievementDefinition> LoadAchievements(const Catalogue& catalogue);
IdMap<EventLeaderboardDefinition> LoadEventLeaderboards(const Catalogue& catalogue, size_t rivalCount);

/// An event's properties as the client gets them: switched off while the administration says so.
IdMap<std::string> PublishedProperties(const Call& call, IdMap<std::string> properties);

}  // namespace Ostrel
