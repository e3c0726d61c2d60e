/*
 * Keeps the player's entry for each recent period of one event leaderboard and builds the table
 * around it. A period is joined with Roll, gathers score through AddScore and, once it is past,
 * has to be claimed before the next Roll. Only the player's own entries are stored; FillTable
 * simulates the rivals afresh for each answer, adds the player and ranks them all. The constructor
 * fixes the current period, so one object sees the same period throughout.
 */
#include "platform/backend/server/events/EventLeaderboardProgress.h"

#include "platform/backend/Digests.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/Holdings.h"
#include "platform/backend/server/events/CohortRivals.h"

namespace Ostrel {

OSTREL_DEFINE_JSON(PeriodEntry, Period, JoinTimeSec, Score, NumScores, UpdateTimeSec, IsClaimed, Reward);

namespace {
constexpr size_t kEntriesKept = 3;

std::string KeyOf(const EventLeaderboardDefinition& board) { return "event_leaderboards/" + board.Id; }

/// Of two equal scores, the one that was reached first ranks higher.
void Rank(std::vector<EventRankingScore>& scores) {
  // The score is negated to sort it downwards while the time sorts upwards. Scores of 5 at time
  // 100, 7 at 300 and 5 at 80 get the ranks 3, 1 and 2. On a full tie the rows keep their order,
  // which puts the player, added last, behind the rivals.
  std::ranges::stable_sort(scores, {},
                           [](const auto& score) { return std::pair(-score.Score, score.UpdateTimeSec); });
  int64_t rank = 0;
  for (EventRankingScore& score : scores) score.Rank = ++rank;
}
}  // namespace

EventLeaderboardProgress::EventLeaderboardProgress(Call& call, const EventLeaderboardDefinition& board,
                                                   const std::vector<FriendRecord>& players)
    : _call(call),
      _board(board),
      _players(players),
      _period(board.Schedule.CycleAt(call.NowSec())),
      _entries(call.Load(KeyOf(board)).value("Entries", std::vector<PeriodEntry>())) {}

EventLeaderboardState EventLeaderboardProgress::Record() {
  const PeriodEntry* unclaimed = UnclaimedEntry();
  // A past period that waits for its claim is shown before the current one. With neither, the
  // record has no table and CanRoll is true.
  const PeriodEntry* shown = unclaimed ? unclaimed : CurrentEntry();
  EventLeaderboardState record = RecordOfPeriod(shown ? shown->Period : _period);
  record.CanClaim = unclaimed != nullptr;
  if (shown) FillTable(record, *shown);
  return record;
}

void EventLeaderboardProgress::Roll() {
  Require(!UnclaimedEntry(), Refusal::FailedPrecondition, "The last period has not been claimed.");
  // Rolling again in the same period changes nothing, so a repeated request keeps the score.
  if (CurrentEntry()) return;
  if (_entries.size() >= kEntriesKept) _entries.erase(_entries.begin());
  _entries.push_back({.Period = _period, .JoinTimeSec = _call.NowSec(), .UpdateTimeSec = _call.NowSec()});
  Save();
}

void EventLeaderboardProgress::AddScore(int64_t score) {
  Require(score >= 0, Refusal::InvalidArgument, "A score cannot be negative.");
  PeriodEntry* entry = CurrentEntry();
  // A score without an entry for the current period is dropped without an error.
  if (!entry) return;
  entry->Score = CheckedSum(entry->Score, score);
  entry->NumScores += 1;
  // A score of 0 also counts in NumScores and moves this time, which ranks the player behind
  // rivals with an equal score who reached it earlier.
  entry->UpdateTimeSec = _call.NowSec();
  Save();
}

EventLeaderboardState EventLeaderboardProgress::Claim() {
  PeriodEntry* entry = UnclaimedEntry();
  // A client that never heard the answer to its claim asks again, and must not be left waiting for ever.
  if (!entry && !_entries.empty() && _entries.back().IsClaimed) entry = &_entries.back();
  Require(entry != nullptr, Refusal::FailedPrecondition, "There is nothing to claim.");

  // The record describes the current period, so that CanRoll tells whether it can be joined, while
  // the table comes from the claimed entry.
  EventLeaderboardState record = RecordOfPeriod(_period);
  FillTable(record, *entry);
  // A repeated claim skips the grant and returns the reward stored by the first one.
  if (!entry->IsClaimed) {
    entry->IsClaimed = true;
    if (record.AvailableRewards) entry->Reward = GrantReward(_call, *record.AvailableRewards);
    Save();
  }
  record.Reward = entry->Reward;
  return record;
}

// The pointer leads into _entries and is invalid once Roll adds or drops an entry.
PeriodEntry* EventLeaderboardProgress::CurrentEntry() {
  const auto entry = std::ranges::find(_entries, _period, &PeriodEntry::Period);
  return entry == _entries.end() ? nullptr : &*entry;
}

PeriodEntry* EventLeaderboardProgress::UnclaimedEntry() {
  for (PeriodEntry& entry : _entries) {
    // The current period is still being played and does not count as unclaimed.
    if (entry.Period < _period && !entry.IsClaimed) return &entry;
  }
  return nullptr;
}

EventLeaderboardState EventLeaderboardProgress::RecordOfPeriod(int64_t period) const {
  const int64_t endSec = _board.Schedule.ExpiryOf(period);
  return {.RewardTiers = _board.RewardTiers,
          .AdditionalProperties = PublishedProperties(_call, _board.AdditionalProperties),
          .EndTimeSec = endSec,
          .ExpiryTimeSec = endSec,
          .CanRoll = std::ranges::count(_entries, period, &PeriodEntry::Period) == 0,
          .IsActive = period == _period};
}

void EventLeaderboardProgress::FillTable(EventLeaderboardState& record, const PeriodEntry& entry) const {
  // The same player, board and period give the same seed, so the rivals stay the same from one
  // answer to the next. Changing this text would replace them in the middle of a period.
  const uint64_t seed = SeedOf(fmt::format("{}/{}/{}", _call.UserId(), _board.Id, entry.Period));
  // Rivals stop scoring when the period ends, so a claim made days later still finds the final
  // table.
  const int64_t untilSec = std::min(_call.NowSec(), _board.Schedule.ExpiryOf(entry.Period));
  record.Scores = SimulateRivals(_board, _players, seed, entry.JoinTimeSec, untilSec);
  record.Scores.push_back({.Id = _call.UserId(),
                           .Username = _call.Username().value_or(""),
                           .Score = entry.Score,
                           .NumScores = entry.NumScores,
                           .CreateTimeSec = entry.JoinTimeSec,
                           .UpdateTimeSec = entry.UpdateTimeSec});
  Rank(record.Scores);

  // The player's row must be added and ranked before this looks up its rank.
  const EventRankingRewardTier* tier = record.FindTier(record.FindScore(_call.UserId())->Rank);
  // A player without a score wins nothing, even at a rank that has a tier, as in a cohort of one.
  if (tier && entry.Score > 0) record.AvailableRewards = tier->AvailableRewards;
}

void EventLeaderboardProgress::Save() const { _call.Save(KeyOf(_board), {{"Entries", _entries}}); }

}  // namespace Ostrel
