// Feeds a leaderboard list with the cohort of an event leaderboard, fresh from the backend.
#pragma once

#include "home/leaderboard/LeaderboardProvider.h"

namespace Tamsel {

class EventLeaderboardsProvider : public LeaderboardProvider {
 public:
  using LeaderboardProvider::LeaderboardProvider;

 protected:
  Task<Records> LoadRecords() override;
};

}  // namespace Tamsel
