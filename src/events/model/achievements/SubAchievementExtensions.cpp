/*
 * Links stages through their preconditions: SuccessorOf finds one step, and OrderByPreconditions
 * repeats it from the starting stage.
 */
#include "events/model/achievements/SubAchievementExtensions.h"

#include "platform/base/Errors.h"

namespace Tamsel {

std::vector<SubAchievementRecord> SubAchievementExtensions::OrderByPreconditions(
    const std::vector<SubAchievementRecord>& stages) {
  const auto first =
      std::ranges::find_if(stages, [](const auto& stage) { return stage.PreconditionIds.empty(); });
  if (first == stages.end()) throw ArgumentError("The stages need one without preconditions to start from.");

  std::vector<SubAchievementRecord> ordered;
  // The size check ends a walk in a circle: if B names A and C, and C names B, the walk goes A, B,
  // C and stops before B comes again.
  for (const auto* stage = &*first; stage && ordered.size() < stages.size();
       stage = SuccessorOf(stages, stage->Id))
    ordered.push_back(*stage);
  return ordered;
}

const SubAchievementRecord* SubAchievementExtensions::SuccessorOf(
    const std::vector<SubAchievementRecord>& stages, const std::string& stageId) {
  for (const SubAchievementRecord& stage : stages) {
    // If several stages name the id, the earliest in the list wins.
    if (std::ranges::count(stage.PreconditionIds, stageId) > 0) return &stage;
  }
  return nullptr;
}

}  // namespace Tamsel
