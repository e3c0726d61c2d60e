// The piggy-bank event's button, which shows the piggy that the stage on show will break.
#pragma once

#include "events/features/piggy/PiggyKind.h"
#include "events/ui/bars/JumpingGoalBar.h"

namespace Tamsel {

class PiggyPartyEventBar : public JumpingGoalBar {
 protected:
  void ShowStage(const SubAchievementRecord& stage, int64_t) override {
    if (const auto kind = PiggyKindOf(stage)) _goalIcon->SetSprite(PiggySprite(*kind));
  }
};

}  // namespace Tamsel
