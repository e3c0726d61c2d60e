// The goals and the moves counter of a classic level.
#pragma once

#include "classic/effects/IGoalPanel.h"
#include "platform/base/Strings.h"
#include "play/screen/goals/BaseLevelTargets.h"

namespace Tamsel::Classic {

inline std::string GoalIconSprite(BoardItemType type) { return "classic/goal/" + ToLower(ToString(type)); }

class LevelTargets : public BaseLevelTargets, public IGoalPanel {
 public:
  Node* GetTargetGoalItem(BoardItemType type) override {
    const TargetGoalItem* goal = BaseLevelTargets::GetTargetGoalItem(type);
    return goal ? &goal->Icon() : nullptr;
  }
};

}  // namespace Tamsel::Classic
