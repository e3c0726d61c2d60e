// Which of the piggy banks a stage fills.
#pragma once

#include "events/model/EventProperties.h"
#include "platform/backend/records/AchievementRecord.h"

namespace Tamsel {

/// None when the stage names no kind. The backend refuses a kind without a picture.
inline std::optional<int> PiggyKindOf(const SubAchievementRecord& stage) {
  return NumberProperty<int>(stage.AdditionalProperties, "sprite_id");
}

inline std::string PiggySprite(int kind) { return "events/piggy/piggy_" + std::to_string(kind); }

}  // namespace Tamsel
