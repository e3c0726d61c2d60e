// The made-up players who fill the leaderboards.
#pragma once

#include <vector>

#include "platform/backend/records/LeaderboardEntry.h"
#include "platform/backend/server/Catalogue.h"

namespace Ostrel {

/// The players of the catalogue's topic "players", in its order, each with a stable user id.
std::vector<FriendRecord> LoadSimulatedPlayers(const Catalogue& catalogue, bool friendsOnly = false);

}  // namespace Ostrel
