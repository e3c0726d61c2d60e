#include "platform/backend/records/LevelWin.h"

#include <algorithm>

namespace Ostrel {

LevelPlace LevelPlace::Of(const IdMap<StatRecord>& stats) {
  return {.Level = std::max<int64_t>(stats.ValueOr(kLevelStat).Max, 1),
          .Round = stats.ValueOr(kRoundStat).Value};
}

LevelPlace LevelPlace::After(const LevelWin& win) {
  if (win.Round > 0) return {.Level = win.Level, .Round = win.Round + 1};
  return {.Level = win.Level + 1, .Round = win.LastLevel ? 1 : 0};
}

WinOrder OrderOf(const LevelWin& win, const LevelPlace& player) {
  const auto order = [](auto own, auto other) {
    if (own == other) return WinOrder::Here;
    return own < other ? WinOrder::Behind : WinOrder::Ahead;
  };
  if (win.Level != player.Level || win.Round == 0) return order(win.Level, player.Level);
  return order(win.Round, player.Round);
}

}  // namespace Ostrel
