// The part of the level race that only the device knows: the player's state and the simulated rivals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/RandomSource.h"

namespace Tamsel {

enum class LevelProgressionEventState {
  Joinable = 0,
  InProgress = 2,
  /// Derived from the claimed stages, and never stored.
  Completed = 3,
  AwaitingCooldown = 4,
};

std::string_view NameOf(LevelProgressionEventState state);

/// One runner of the race.
struct PlayerStatus {
  static constexpr int kAvatarCount = 17;
  static constexpr int kPlayerEntryId = 0;

  /// The stage at which the runner fell. A rival who was brought back has the empty text.
  std::optional<std::string> FailedStageId;
  int AvatarId = 0;
  int EntryId = 0;

  bool IsActive() const { return !FailedStageId || FailedStageId->empty(); }
  bool IsPlayer() const { return EntryId == kPlayerEntryId; }
};

struct EnrollmentStatus {
  LevelProgressionEventState EventState = LevelProgressionEventState::Joinable;
  /// Counts losses and resets.
  int FailCount = 0;
  /// The expiry of the edition of the quest that this status belongs to.
  int64_t ExpiryTime = 0;
  /// The time of the last loss or reset.
  int64_t FailTime = 0;
  /// In the order of `EntryId`, so the player comes first.
  std::vector<PlayerStatus> PlayersStatus;

  /// None when the text is damaged.
  static std::optional<EnrollmentStatus> FromJson(std::string_view text);
  std::string ToJson() const;

  void GeneratePlayersStatus(int numberOfPlayers);
  /// About a third of the rivals still running, and at least one, fall at the stage.
  void CutDownPlayersListOnLevelWin(const std::string& stageId, RandomSource& random);
  void CutDownPlayersListOnLevelLost(const std::string& stageId, RandomSource& random);
  /// Brings rivals back, or lets them fall at the last stage, until that many runners share the prize.
  void FitPlayersListOnEventComplete(int64_t winners, const std::string& lastStageId);
};

}  // namespace Tamsel
