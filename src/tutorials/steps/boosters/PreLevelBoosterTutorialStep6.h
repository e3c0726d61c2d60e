// Points at the fireworks, which lies in `cell`, until the player sets it off.
#pragma once

#include "tutorials/steps/board/JellyGameplayTutorialBaseStep.h"

namespace Tamsel {

/// It is skipped when the fireworks is not there.
class PreLevelBoosterTutorialStep6 : public JellyGameplayTutorialBaseStep {
 public:
  Task<> Hide(bool) override { return JellyGameplayTutorialBaseStep::Hide(false); }

 protected:
  void Configure(const Attributes& attributes) override;
  Task<> ShowInLevel(bool animate) override;

 private:
  Vec2Int _coordinate{0};
};

}  // namespace Tamsel
