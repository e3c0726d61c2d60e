// Claims stages of the season pass on the backend.
#pragma once

#include <vector>

#include "platform/backend/records/AchievementRecord.h"
#include "platform/base/Task.h"

namespace Tamsel {

/// One claim for all of them, and then one analytics event for each. Gives what was granted.
Task<std::vector<GrantedReward>> ClaimPassStages(std::vector<SubAchievementRecord> stages);

/// Claims the stages that the player picked, opens their chests unseen and refreshes the counters, all behind
/// the loading popup. Never fails: it tells the player when the claim did not go through.
Task<> PayPickedPassStages(std::vector<SubAchievementRecord> stages);

}  // namespace Tamsel
