// The results of won levels that the backend has not yet confirmed, kept on the device.
//
// A win is kept the moment the rules know of it, before the level's end has played, so that neither a kill
// during that end nor a write that fails can lose it. Each write of it has a lasting request id, so that one
// which reached the backend before a kill is not applied again when the next launch sends it anew.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/model/EventUpdatePlan.h"
#include "platform/backend/records/LevelWin.h"
#include "platform/backend/records/StatRecord.h"
#include "platform/base/Log.h"
#include "play/ports/IGameManager.h"

namespace Tamsel {

struct PendingLevelResult {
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
  /// The writes that the backend has confirmed, by the names of `PendingResults`. There are no coins to
  /// confirm when the level pays none.
  std::set<std::string> Confirmed;
  /// How many of its sends count towards giving up on it: those after a pause, which a full disk or a long
  /// spell offline may call for without end, do not.
  int Sends = 0;
  /// Some write of it has gone to the backend, counted or not, so what it books may no longer change.
  bool Sent = false;
  /// The stats and the coins go to the backend as one win. Those that an older version kept go as it sent
  /// them, apart and each under its own id, which the backend may have applied already.
  bool AsOneWin = false;

  /// The win as the backend books it, from the place where it was won, with the coins unless they are done.
  LevelWin Win() const;
  /// The progression, then a count of each item collected, as an older version sent them.
  std::vector<StatChange> StatChanges() const;
  /// Whether the write is confirmed, or has nothing to send.
  bool IsDone(const std::string& write) const;
  /// Every write is done, so nothing is left to send.
  bool IsComplete() const;

  bool operator==(const PendingLevelResult&) const = default;
};

/// Holds nothing itself, so that the wipe of a new account's preferences takes the results with it. They are
/// kept in the preferences and in the level's reserved file (`LevelReservedFile`), which a full disk still
/// takes.
class PendingResults {
 public:
  // The writes of a result.
  static constexpr char kScore[] = "score";
  static constexpr char kStats[] = "stats";
  static constexpr char kCoins[] = "coins";
  static constexpr char kEvents[] = "events";

  explicit PendingResults(IAppLogger& logger) : _logger(logger) {}

  /// The oldest first. A result that cannot be read is logged with its text and forgotten, and the others
  /// stay.
  std::vector<PendingLevelResult> All() const;
  std::optional<PendingLevelResult> Find(const std::string& sessionId) const;

  // Each change goes to the device's storage before it returns, and reaches the disk in the order made, ahead
  // of anything sent after it. The reserved file's write of it also takes the life of the result's attempt
  // off the stake, so that no end of the game finds the one without the other.
  /// Adds the result, or replaces that of the same attempt.
  void Keep(PendingLevelResult result) const;
  /// Forgets the result once all of its writes are done.
  void Confirm(const std::string& sessionId, const std::string& write) const {
    Confirm(sessionId, std::vector{write});
  }
  /// All of them in one change, so that no end of the game finds one confirmed without the others.
  void Confirm(const std::string& sessionId, const std::vector<std::string>& writes) const;
  void Forget(const std::string& sessionId) const;

 private:
  /// Those of a stored list that read; sets `damaged`, and logs, when any does not.
  std::vector<PendingLevelResult> ReadStored(const std::string& stored, bool& damaged) const;
  /// Adds the results that the level's reserved file holds to those of the journal.
  static void Merge(std::vector<PendingLevelResult>& results, std::vector<PendingLevelResult> recorded);
  /// `ended`: the attempt whose life is at stake no longer, or none.
  void Store(const std::vector<PendingLevelResult>& results, const std::string& ended) const;

  IAppLogger& _logger;
};

}  // namespace Tamsel
