// The caller's progress in one recurring achievement. Every change is saved.
#pragma once

#include "platform/backend/records/AchievementRecord.h"
#include "platform/backend/server/events/EventDefinitions.h"

namespace Ostrel {

struct StageProgress {
  int64_t Count = 0;
  int64_t ClaimTimeSec = 0;
  std::optional<GrantedReward> Reward;
};

struct CycleProgress {
  int64_t Cycle = 0;
  IdMap<StageProgress> Stages;
};

class AchievementProgress {
 public:
  AchievementProgress(Call& call, const AchievementDefinition& definition);

  AchievementRecord Record() const;

  /// Both pass over the ids of other achievements' stages.
  void Add(const IdMap<int64_t>& amounts);
  void Claim(const std::vector<std::string>& stageIds);
  /// Does nothing once every stage is claimed.
  void ClearStages();
  /// Claims the stages that were left full and unclaimed in past cycles.
  std::vector<GrantedReward> ClaimPastCycles();

 private:
  StageProgress Current(const StageDefinition& stage) const;
  CycleProgress& EditCurrentCycle();
  bool ClaimIfDue(const StageDefinition& stage, CycleProgress& cycle);
  void Save() const;

  Call& _call;
  const AchievementDefinition& _definition;
  int64_t _cycle;
  /// The last few cycles that were played, so that a clock set back finds its cycle as it was left.
  std::vector<CycleProgress> _played;
};

}  // namespace Ostrel
