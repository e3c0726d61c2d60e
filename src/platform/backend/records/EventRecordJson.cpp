/*
 * Converts achievements and event leaderboards to and from JSON with one list of fields for each
 * record, nested records through their own conversions. A field left out of its list is not
 * written, and its key is refused on reading.
 */
#include "platform/backend/records/EventRecordJson.h"

namespace Ostrel {

OSTREL_DEFINE_JSON(SubAchievementRecord, Id, Description, Count, MaxCount, ClaimTimeSec, ExpireTimeSec,
                   PreconditionIds, AvailableRewards, Reward, AdditionalProperties);
OSTREL_DEFINE_JSON(AchievementRecord, Id, Name, Category, CurrentTimeSec, ExpireTimeSec, ResetTimeSec,
                   SubAchievements, AdditionalProperties);
OSTREL_DEFINE_JSON(EventRankingScore, Id, Username, Rank, Score, Subscore, NumScores, CreateTimeSec,
                   UpdateTimeSec);
OSTREL_DEFINE_JSON(EventRankingRewardTier, RankMin, RankMax, AvailableRewards);
OSTREL_DEFINE_JSON(EventLeaderboardState, Scores, RewardTiers, AvailableRewards, Reward, AdditionalProperties,
                   EndTimeSec, ExpiryTimeSec, CanClaim, CanRoll, IsActive);

}  // namespace Ostrel
