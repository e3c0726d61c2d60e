#include "platform/backend/server/events/CohortRivals.h"

namespace Ostrel {

namespace {
constexpr int kSessionsPerDay = 3;
constexpr int kMeanPauseSec = 24 * 3600 / kSessionsPerDay;
constexpr int kLevelSec = 150;
/// Rivals may have begun this long before the player came, so that a new table is not all zeros.
constexpr int kHeadStartSec = 10 * 60;
/// The pace of the idlest rival, as a share of the keenest one's.
constexpr float kIdlestShare = 0.05f;

/// A rival wins a few levels in a row, a few times a day.
void Play(EventRankingScore& rival, RandomSource random, float winsPerDay, int64_t untilSec) {
  int64_t time = rival.CreateTimeSec + random.Range(-kHeadStartSec, kHeadStartSec);
  while (time <= untilSec) {
    const int wins = static_cast<int>(2 * random.Value() * winsPerDay / kSessionsPerDay + random.Value());
    for (int i = 0; i < wins && time <= untilSec; ++i, time += kLevelSec) {
      rival.NumScores = ++rival.Score;
      rival.UpdateTimeSec = std::max(time, rival.CreateTimeSec);
    }
    time += random.Range(kMeanPauseSec / 4, kMeanPauseSec * 7 / 4);
  }
}
}  // namespace

std::vector<EventRankingScore> SimulateRivals(const EventLeaderboardDefinition& board,
                                              std::vector<FriendRecord> players, uint64_t seed,
                                              int64_t formedSec, int64_t untilSec) {
  RandomSource random(seed);
  random.Shuffle(players);
  std::vector<EventRankingScore> rivals;
  for (const FriendRecord& player : players | std::views::take(board.CohortSize - 1)) {
    // Most rivals are casual, and a few are keen.
    const float keenness =
        std::pow(static_cast<float>(rivals.size() + 1) / static_cast<float>(board.CohortSize - 1), 2.f);
    const float winsPerDay = static_cast<float>(board.TopScorePerDay) * std::max(keenness, kIdlestShare);
    rivals.push_back({.Id = player.UserId,
                      .Username = player.Username,
                      .CreateTimeSec = formedSec,
                      .UpdateTimeSec = formedSec});
    Play(rivals.back(), RandomSource(random.Next()), winsPerDay, untilSec);
  }
  return rivals;
}

}  // namespace Ostrel
