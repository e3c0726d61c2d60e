/*
 * Walks the stages by their place in the record instead of by their preconditions.
 */
#include "events/model/achievements/JellyPassAchievementEvent.h"

namespace Tamsel {

const SubAchievementRecord* JellyPassAchievementEvent::GetStageAfter(const std::string& stageId) const {
  if (!CurrentEvent()) return nullptr;
  const auto& stages = CurrentEvent()->SubAchievements;
  const auto stage = std::ranges::find(stages, stageId, &SubAchievementRecord::Id);
  // An unknown id gives a distance of 0 and the last stage one of 1, so neither has a successor.
  return stages.end() - stage > 1 ? &stage[1] : nullptr;
}

const SubAchievementRecord* JellyPassAchievementEvent::GetCurrentStage() const {
  for (const SubAchievementRecord& stage : CurrentEvent()->SubAchievements) {
    if (!stage.IsClaimed() && !stage.IsFull()) return &stage;
  }
  return nullptr;
}

}  // namespace Tamsel
