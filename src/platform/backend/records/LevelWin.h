// A won level, and the player's place in the levels that wins move on.
//
// A win names the place where it was won, so that whoever books it works out where it leads: the backend,
// which moves the player on and pays once for each place in the order of the places, and the game, which
// counts the wins that it keeps until the backend has them.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/backend/records/IdMap.h"
#include "platform/backend/records/StatRecord.h"

namespace Ostrel {

struct LevelWin {
  /// The player's place when it was won, not the level played: the next level, which is one past the last in
  /// the replay rounds.
  int64_t PlaceLevel = 0;
  /// The replay round of that place; 0 for a level of the catalogue.
  int64_t PlaceRound = 0;
  /// The last level of the catalogue, whose win starts the first round.
  bool LastLevel = false;
  /// The game's rules count the win into the streak.
  bool CountsStreak = false;
  int64_t Coins = 0;
  /// Added to the stats of those names whatever the place, since the items were collected.
  std::map<std::string, int64_t> Collected;
  /// The device that won it keeps no win of an earlier place that the backend has still to book: the wins of
  /// the places before it that have not arrived will not, and it follows those that wait without them.
  bool NoneKeptBefore = false;

  bool operator==(const LevelWin&) const = default;
};

/// The next level, and the replay round past the last level.
struct LevelPlace {
  static constexpr char kLevelStat[] = "current_level";
  static constexpr char kRoundStat[] = "current_round";

  /// As the stats hold it: level 1 before any win.
  static LevelPlace Of(const IdMap<StatRecord>& stats);
  /// Where the win takes the player.
  static LevelPlace After(const LevelWin& win);

  int64_t Level = 1;
  int64_t Round = 0;

  auto operator<=>(const LevelPlace&) const = default;
};

enum class WinOrder { Behind, Here, Ahead };

/// Where the win's place lies from the player's. The round counts only for a replay, since a catalogue that
/// grew plays its new levels in round 0 while the stat keeps the last round.
WinOrder OrderOf(const LevelWin& win, const LevelPlace& player);

}  // namespace Ostrel
