// A still scene, for looking at the tokens that hop onto an event's button.
#pragma once

#include "events/ui/rewards/JumpingRewards.h"
#include "harness/scenes/EffectScene.h"

namespace Tamsel {

class JumpingRewardsTest : public EffectScene {
  Part<JumpingRewards> _jumpingRewards{this};
};

}  // namespace Tamsel
