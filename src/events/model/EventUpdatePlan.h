// What a level's result writes to the live events, worked out before anything is sent. It can wait on the
// device and be sent in a later launch.
#pragma once

#include <map>

#include "core/LiveEventId.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/base/JsonFwd.h"

namespace Tamsel {

struct EventUpdatePlan {
  /// For the leaderboard events.
  std::map<LiveEventId, int64_t> Scores;
  /// For the achievement events: what each gets, and how that is shared out over its stages.
  std::map<LiveEventId, int64_t> Points;
  std::map<LiveEventId, StageAmounts> Shares;
  /// The collectible multiplier that was in force.
  int Multiplier = 1;

  bool operator==(const EventUpdatePlan&) const = default;
};

/// An event whose id this build does not know is left out.
void to_json(Json& json, const EventUpdatePlan& plan);
void from_json(const Json& json, EventUpdatePlan& plan);

}  // namespace Tamsel
