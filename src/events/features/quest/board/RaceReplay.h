// Decides who stands where when the board opens, and who then jumps or falls.
#pragma once

#include "events/model/quest/EnrollmentStatus.h"
#include "platform/backend/records/AchievementRecord.h"
#include "platform/base/Namespaces.h"

namespace Tamsel {

struct JellyQuestEventActivityPopupData {
  AchievementRecord CurrentEvent;
  /// None once every stage is claimed.
  std::optional<SubAchievementRecord> CurrentStage;
  LevelProgressionEventState EventState = LevelProgressionEventState::Joinable;
  /// What the last level won. Only a single stage is replayed.
  std::vector<SubAchievementRecord> CompletedStages;
  std::vector<PlayerStatus> PlayersStatus;
  /// The player has only just joined.
  bool FirstEnroll = false;
  int64_t LastFailTime = 0;
};

/// A place is the index of a stage; the ground lies before the first, and the finish after the last.
struct RaceReplay {
  enum class Move { Stay, Advance, Fall };
  static constexpr int kGround = -1;

  /// None when the board shows no runners.
  static std::optional<RaceReplay> Of(const JellyQuestEventActivityPopupData& race, bool replayLoss);

  Move PlayerMove = Move::Stay;
  int From = 0, To = 0;
  // Avatar ids.
  int Player = 0;
  std::vector<int> ActiveRivals, DroppedRivals;
};

}  // namespace Tamsel
