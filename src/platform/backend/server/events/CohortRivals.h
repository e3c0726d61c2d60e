// The simulated players with whom the player shares a period of an event leaderboard. Nothing of them is
// stored: the seed and the time decide who they are and what they have scored.
#pragma once

#include "platform/backend/records/LeaderboardEntry.h"
#include "platform/backend/server/events/EventDefinitions.h"

namespace Ostrel {

/// The rivals' unranked scores at `untilSec`, in a cohort that formed at `formedSec`. They never fall as time
/// goes on.
std::vector<EventRankingScore> SimulateRivals(const EventLeaderboardDefinition& board,
                                              std::vector<FriendRecord> players, uint64_t seed,
                                              int64_t formedSec, int64_t untilSec);

}  // namespace Ostrel
