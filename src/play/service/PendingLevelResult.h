// The result of a won level that the backend has not yet confirmed, as the device keeps it.
//
// A win is kept the moment the rules know of it, before the level's end has played, so that neither a kill
// during that end nor a write that fails can lose it. Each write of it has a lasting request id, so that one
// which reached the backend before a kill is not applied again when the next launch sends it anew.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "events/model/EventUpdatePlan.h"
#include "platform/backend/records/LevelWin.h"
#include "platform/backend/records/StatRecord.h"
#include "play/ports/IGameManager.h"

namespace Tamsel {

/// What a won level writes to the backend, and how far its writes have come.
struct PendingLevelResult {
  /// The win as the backend books it, from the place where it was won, with the coins unless they are done.
  LevelWin Win() const;
  /// The progression, then a count of each item collected, as an older version sent them.
  std::vector<StatChange> StatChanges() const;
  /// Whether the write is confirmed, or has nothing to send.
  bool IsDone(const std::string& write) const;
  /// Every write is done, so nothing is left to send.
  bool IsComplete() const;

  // The writes of a result.
  static constexpr char kScore[] = "score";
  static constexpr char kStats[] = "stats";
  static constexpr char kCoins[] = "coins";
  static constexpr char kEvents[] = "events";

  /// The attempt's session id.
  std::string SessionId;
  /// The level of the catalogue that was played, which in a replay round is not the player's place. Stored
  /// under "Level".
  int LevelPlayed = 0;
  /// The replay round when it was won; 0 for a level of the catalogue.
  int Round = 0;
  /// Where the win took the player: "current_level", "current_round" and "win-streak".
  std::vector<StatChange> Progression;
  CollectedItems Collected;
  /// On the leaderboard of levels.
  int64_t Score = 0;
  /// 0 when the level pays none.
  int64_t Coins = 0;
  EventUpdatePlan Events;
  /// Each write's id is made from it.
  std::string RequestId;
  /// The writes that the backend has confirmed, by the names above. There are no coins to confirm when the
  /// level pays none.
  std::set<std::string> Confirmed;
  /// How many of its sends count towards giving up on it: those after a pause, which a full disk or a long
  /// spell offline may call for without end, do not.
  int Sends = 0;
  /// Some write of it has gone to the backend, counted or not, so what it books may no longer change.
  bool Sent = false;
  /// The stats and the coins go to the backend as one win. Those that an older version kept go as it sent
  /// them, apart and each under its own id, which the backend may have applied already.
  bool AsOneWin = false;

  bool operator==(const PendingLevelResult&) const = default;
};

}  // namespace Tamsel
