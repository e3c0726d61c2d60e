// The stats. They need no definition: the game names them after its boosters and board items.
//
// The player's place, the level to play next and the replay round past the last level, is moved by the wins
// alone. A win names the place where it was won, so that the backend, not the game, works out where it takes
// the player and whether it pays: a place already passed pays nothing and moves nothing, and a win from a
// place still ahead waits until the wins before it have arrived.
#include <algorithm>

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/backend/server/Holdings.h"
#include "platform/backend/server/Progress.h"

namespace Ostrel {

namespace {

constexpr char kStreakStat[] = "win-streak";
constexpr char kCoins[] = "coins";
/// The wins that arrived before those of the places behind them.
constexpr char kWaitingWins[] = "waiting_wins";

void Change(IdMap<StatRecord>& stats, const StatChange& change) {
  Require(!change.Name.empty(), Refusal::InvalidArgument, "A stat needs a name.");
  StatRecord& stat = stats[change.Name];
  stat.Value = change.Operator == StatOperator::Delta ? CheckedSum(stat.Value, change.Value) : change.Value;
  stat.Max = std::max(stat.Max, stat.Value);
}

Json Update(Call& call, const Json& arguments) {
  auto stats = StatsOf(call);
  for (const auto& change : arguments.at("Changes").get<std::vector<StatChange>>()) Change(stats, change);
  SaveStats(call, stats);
  return {};
}

/// Moves the player on from the win's place, and pays it.
void Apply(const Call& call, const LevelWin& win, IdMap<StatRecord>& stats) {
  const LevelPlace next = LevelPlace::After(win);
  // The level reached is the stat's value and its highest value alike.
  Change(stats, {LevelPlace::kLevelStat, next.Level});
  Change(stats, {LevelPlace::kRoundStat, next.Round});
  if (win.CountsStreak) Change(stats, {kStreakStat, 1, StatOperator::Delta});
  if (win.Coins > 0) AddCurrency(call, kCoins, win.Coins);
}

Json WinLevel(Call& call, const Json& arguments) {
  const auto win = arguments.get<LevelWin>();
  Require(win.Level >= 1 && win.Round >= 0 && win.Coins >= 0, Refusal::InvalidArgument,
          "A won level needs a place and cannot pay less than nothing.");
  auto stats = StatsOf(call);
  for (const auto& [name, count] : win.Collected) Change(stats, {name, count, StatOperator::Delta});

  auto waiting = call.Load(kWaitingWins).value("Wins", std::vector<LevelWin>());
  const WinOrder order = OrderOf(win, LevelPlace::Of(stats));
  if (order == WinOrder::Ahead) waiting.push_back(win);
  if (order == WinOrder::Here) {
    Apply(call, win, stats);
    // The wins that waited for this one follow it, each once; those whose place has passed are dropped.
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
  SaveStats(call, stats);
  call.Save(kWaitingWins, {{"Wins", waiting}});
  return {{"Moved", order == WinOrder::Here}, {"Waiting", order == WinOrder::Ahead}};
}

Json View(Call& call, const Json&) { return StatsOf(call); }

}  // namespace

void AddStatsHandlers(HandlerTable& handlers) {
  handlers["stats.get"] = {.view = View};
  handlers["stats.update"] = {Update, View};
  handlers["stats.level_won"] = {WinLevel, View};
}

}  // namespace Ostrel
