#include "platform/backend/server/Progress.h"

#include <algorithm>

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/Holdings.h"

namespace Ostrel {

namespace {

constexpr char kStreakStat[] = "win-streak";
constexpr char kCoins[] = "coins";
/// The wins that arrived before those of the places behind them.
constexpr char kWaitingWins[] = "waiting_wins";

/// Moves the player on from the win's place, and pays it.
void Apply(const Call& call, const LevelWin& win, IdMap<StatRecord>& stats) {
  const LevelPlace next = LevelPlace::After(win);
  // The level reached is the stat's value and its highest value alike.
  ChangeStat(stats, {LevelPlace::kLevelStat, next.Level});
  ChangeStat(stats, {LevelPlace::kRoundStat, next.Round});
  if (win.CountsStreak) ChangeStat(stats, {kStreakStat, 1, StatOperator::Delta});
  if (win.Coins > 0) AddCurrency(call, kCoins, win.Coins);
}

/// The wins that waited for the player's place follow it, each once; those of places passed are dropped.
void ApplyWaiting(const Call& call, std::vector<LevelWin>& waiting, IdMap<StatRecord>& stats) {
  for (bool applied = true; applied;) {
    applied = false;
    std::erase_if(waiting, [&](const LevelWin& early) {
      const WinOrder place = OrderOf(early, LevelPlace::Of(stats));
      if (place == WinOrder::Here && !applied) {
        Apply(call, early, stats);
        applied = true;
        return true;
      }
      return place == WinOrder::Behind;
    });
  }
}

/// Takes the player, unpaid, to the first place that a win waits at. Every win that waits is ahead of him.
void SkipToFirstWaiting(const std::vector<LevelWin>& waiting, IdMap<StatRecord>& stats) {
  const LevelWin& first = *std::ranges::min_element(waiting, [](const LevelWin& a, const LevelWin& b) {
    return OrderOf(a, {.Level = b.PlaceLevel, .Round = b.PlaceRound}) == WinOrder::Behind;
  });
  ChangeStat(stats, {LevelPlace::kLevelStat, first.PlaceLevel});
  ChangeStat(stats, {LevelPlace::kRoundStat, first.PlaceRound});
}

}  // namespace

Json BookLevelWin(const Call& call, const LevelWin& win) {
  Require(win.PlaceLevel >= 1 && win.PlaceRound >= 0 && win.Coins >= 0, Refusal::InvalidArgument,
          "A won level needs a place and cannot pay less than nothing.");
  auto stats = StatsOf(call);
  for (const auto& [name, count] : win.Collected) ChangeStat(stats, {name, count, StatOperator::Delta});

  auto waiting = call.Load(kWaitingWins).value("Wins", std::vector<LevelWin>());
  const LevelPlace before = LevelPlace::Of(stats);
  const WinOrder order = OrderOf(win, before);
  if (order == WinOrder::Ahead) waiting.push_back(win);
  if (order == WinOrder::Here) Apply(call, win, stats);
  ApplyWaiting(call, waiting, stats);
  // The places before it whose wins have not arrived are lost for good: waiting for them would hold this win,
  // and those that wait, for ever.
  while (win.NoneKeptBefore && !waiting.empty() && OrderOf(win, LevelPlace::Of(stats)) == WinOrder::Ahead) {
    SkipToFirstWaiting(waiting, stats);
    ApplyWaiting(call, waiting, stats);
  }
  SaveStats(call, stats);
  call.Save(kWaitingWins, {{"Wins", waiting}});
  return {{"Moved", LevelPlace::Of(stats) != before},
          {"Waiting", OrderOf(win, LevelPlace::Of(stats)) == WinOrder::Ahead}};
}

IdMap<StatRecord> StatsOf(const Call& call) { return call.Load("stats").get<IdMap<StatRecord>>(); }

void SaveStats(const Call& call, const IdMap<StatRecord>& stats) { call.Save("stats", stats); }

void ChangeStat(IdMap<StatRecord>& stats, const StatChange& change) {
  Require(!change.Name.empty(), Refusal::InvalidArgument, "A stat needs a name.");
  StatRecord& stat = stats[change.Name];
  stat.Value = change.Operator == StatOperator::Delta ? CheckedSum(stat.Value, change.Value) : change.Value;
  stat.Max = std::max(stat.Max, stat.Value);
}

IdMap<int> TutorialStepsOf(const Call& call) { return call.Load("tutorials").get<IdMap<int>>(); }

void ReachTutorialStep(const Call& call, const std::string& id, int step) {
  auto steps = TutorialStepsOf(call);
  steps[id] = std::max(steps.ValueOr(id), step);
  call.Save("tutorials", steps);
}

}  // namespace Ostrel
