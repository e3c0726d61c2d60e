// Hands a reward's icon from its keyframes over to a tween.
#pragma once

#include "harness/scenes/EffectScene.h"
#include "platform/engine/effects/Rig.h"

namespace Tamsel {

class MainMenuRewardAnimations : public EffectScene {
  void OnCreate() override;
  void Animate();
  void SendIconAway();

  Part<Rig> _animator{this, "Animator"};
  Part<Node> _rewardIcon{this, "RewardIcon"};
};

}  // namespace Tamsel
