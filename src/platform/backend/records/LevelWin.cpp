/*
 * Turns stats and wins into places and tells on which side of the player's place a win lies.
 */
#include "platform/backend/records/LevelWin.h"

#include <algorithm>

namespace Ostrel {

LevelPlace LevelPlace::Of(const IdMap<StatRecord>& stats) {
  return {.Level = std::max<int64_t>(stats.ValueOr(kLevelStat).Max, 1),
          .Round = stats.ValueOr(kRoundStat).Value};
}

LevelPlace LevelPlace::After(const LevelWin& win) {
  // A win of level 40, if it is the last, leads to level 41 in round 1, and a win there to level
  // 41 in round 2.
  if (win.PlaceRound > 0) return {.Level = win.PlaceLevel, .Round = win.PlaceRound + 1};
  return {.Level = win.PlaceLevel + 1, .Round = win.LastLevel ? 1 : 0};
}

WinOrder OrderOf(const LevelWin& win, const LevelPlace& player) {
  const auto order = [](auto own, auto other) {
    if (own == other) return WinOrder::Here;
    return own < other ? WinOrder::Behind : WinOrder::Ahead;
  };
  // A win at level 41 in round 0 is `Here` for a player at level 41 in round 3.
  if (win.PlaceLevel != player.Level || win.PlaceRound == 0) return order(win.PlaceLevel, player.Level);
  return order(win.PlaceRound, player.Round);
}

}  // namespace Ostrel
