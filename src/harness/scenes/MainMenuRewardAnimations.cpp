/*
 * One button plays the icon's keyframes and the other stops them and tweens the icon away; each
 * first ends what the other started, so that keyframes and tween do not both move the icon.
 */
#include "harness/scenes/MainMenuRewardAnimations.h"

#include "classic/effects/EffectPlayer.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void MainMenuRewardAnimations::OnCreate() {
  _animator->SetEnabled(false);
  OnRelease("A", "Animate", [this] { Animate(); });
  OnRelease("S", "Stop and fly off", [this] { SendIconAway(); });
}

void MainMenuRewardAnimations::Animate() {
  Tweens::Kill(*_rewardIcon);
  _rewardIcon->SetPosition(Vec2(0));
  _animator->SetEnabled(true);
}

void MainMenuRewardAnimations::SendIconAway() {
  constexpr Vec2 kTarget = Vec2(-2, 2) * Classic::kWorldUnit;
  constexpr float kSeconds = 0.5f;
  _animator->SetEnabled(false);
  Tweens::Kill(*_rewardIcon);
  Tweens::MoveWorld(*_rewardIcon, kTarget, kSeconds);
}

}  // namespace Tamsel
