// The caller's part in one event leaderboard. Every change is saved.
#pragma once

#include "platform/backend/records/LeaderboardEntry.h"
#include "platform/backend/server/events/EventDefinitions.h"

namespace Ostrel {

/// A period that the player joined.
struct PeriodEntry {
  int64_t Period = 0;
  int64_t JoinTimeSec = 0;
  int64_t Score = 0;
  int64_t NumScores = 0;
  int64_t UpdateTimeSec = 0;
  bool IsClaimed = false;
  std::optional<GrantedReward> Reward;
};

class EventLeaderboardProgress {
 public:
  EventLeaderboardProgress(Call& call, const EventLeaderboardDefinition& board,
                           const std::vector<FriendRecord>& players);

  EventLeaderboardState Record();

  /// Refuses while an earlier period waits for its claim.
  void Roll();
  void AddScore(int64_t score);
  /// Refuses when no period that the player joined has ended.
  EventLeaderboardState Claim();

 private:
  PeriodEntry* CurrentEntry();
  PeriodEntry* UnclaimedEntry();
  EventLeaderboardState RecordOfPeriod(int64_t period) const;
  void FillTable(EventLeaderboardState& record, const PeriodEntry& entry) const;
  void Save() const;

  Call& _call;
  const EventLeaderboardDefinition& _board;
  const std::vector<FriendRecord>& _players;
  int64_t _period;
  /// The last few, in the order in which they were joined.
  std::vector<PeriodEntry> _entries;
};

}  // namespace Ostrel
