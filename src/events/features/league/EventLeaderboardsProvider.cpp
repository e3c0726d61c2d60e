/*
 * Asks the backend for the event's leaderboard, with retries, and turns each score into a record,
 * in the order received.
 */
#include "events/features/league/EventLeaderboardsProvider.h"

#include "core/ServerRetry.h"
#include "platform/backend/services/EventLeaderboardService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {

Task<LeaderboardProvider::Records> EventLeaderboardsProvider::LoadRecords() {
  const auto leaderboard = co_await AnswerWithRetries<EventLeaderboardState>(
      &EngineLog(), "load an event leaderboard",
      [this] { return GetSystem<EventLeaderboardService>().GetAsync(LeaderboardId()); });
  Records records;
  for (const EventRankingScore& score : leaderboard.Scores) {
    // The board's id is the provider's own, the same for each record.
    records.push_back({.LeaderboardId = LeaderboardId(),
                       .OwnerId = score.Id,
                       .Username = score.Username,
                       .Rank = score.Rank,
                       .Score = score.Score,
                       .Subscore = score.Subscore});
  }
  co_return records;
}

}  // namespace Tamsel
