// Puts an event's stages into the order in which they open.
#pragma once

#include <vector>

#include "platform/backend/records/AchievementRecord.h"

namespace Tamsel {

struct SubAchievementExtensions {
  /// Follows the chain from the first stage without preconditions, and leaves out what it does not reach.
  /// Throws `ArgumentError` when there is no such stage.
  static std::vector<SubAchievementRecord> OrderByPreconditions(
      const std::vector<SubAchievementRecord>& stages);

  /// The first stage that names `stageId` among its preconditions, or null.
  static const SubAchievementRecord* SuccessorOf(const std::vector<SubAchievementRecord>& stages,
                                                 const std::string& stageId);
};

}  // namespace Tamsel
