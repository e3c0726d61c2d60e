// The progress that one level made in the live events. It travels from the level's end to the home screen.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/LiveEventId.h"
#include "platform/backend/records/AchievementRecord.h"

namespace Tamsel {

struct IEventProgression {
  virtual ~IEventProgression() = default;

  /// All that the level added, before it was shared out over stages.
  int TotalCount = 0;
  /// The collectible multiplier that was in force when the level was won: 1 or 2.
  int CountMultiplier = 1;
};

struct AchievementEventProgression : IEventProgression {
  /// The stages that the level reached, in the order they were filled, as they read after the update.
  std::vector<SubAchievementRecord> UpdatedStages;
};

struct LeaderBoardEventProgression : IEventProgression {};

using EventProgressions = std::map<LiveEventId, std::shared_ptr<IEventProgression>>;

}  // namespace Tamsel
