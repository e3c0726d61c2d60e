// The JSON form of the live events' records. Heavy: include it from source files only.
#pragma once

#include "platform/backend/records/AchievementRecord.h"
#include "platform/backend/records/EventLeaderboardState.h"
#include "platform/backend/records/RecordJson.h"

namespace Ostrel {

OSTREL_DECLARE_JSON(SubAchievementRecord);
OSTREL_DECLARE_JSON(AchievementRecord);
OSTREL_DECLARE_JSON(EventRankingScore);
OSTREL_DECLARE_JSON(EventRankingRewardTier);
OSTREL_DECLARE_JSON(EventLeaderboardState);

}  // namespace Ostrel
