/*
 * Plays a stage's fill and then the goal icon's jump, with particles during both. However a jump
 * ends, ComeToRest brings the bar back to its resting pose.
 */
#include "events/ui/bars/JumpingGoalBar.h"

#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

Task<> JumpingGoalBar::PlayFill(SubAchievementRecord stage, int64_t from, bool) {
  _magicParticles->Play();
  co_await FillTo(FillOf(stage), FillSeconds(stage.Count - from));
  co_await PiggyJumpSequence();
}

Sequence JumpingGoalBar::PiggyJumpSequence() {
  constexpr float kStepSeconds = 0.1f, kBarScale = 1.1f, kShakeDegrees = 10, kHeight = 30;
  // The old jump must go before the particles start, because its end stops them.
  _jump.Kill();
  _magicParticles->Play();
  Node& icon = _goalIcon->GetNode();
  _jump = Sequence(*this)
              .Append(Tweens::Scale(GetNode(), kBarScale, kStepSeconds))
              .Join(Tweens::ShakeRotation(icon, kShakeDegrees, 2 * kStepSeconds))
              .Join(Tweens::MoveY(icon, kHeight, kStepSeconds).SetEase(Ease::InBack))
              .Append(Tweens::MoveY(icon, 0, kStepSeconds).SetEase(Ease::InBack))
              .Append(Tweens::Scale(GetNode(), 1, kStepSeconds));
  // A jump cut short would otherwise leave the icon raised or tilted and the bar at up to 1.1 of
  // its size.
  _jump.OnKill([this] { ComeToRest(); });
  return _jump;
}

void JumpingGoalBar::ComeToRest() {
  _goalIcon->GetNode().SetPosition(Vec2(0));
  _goalIcon->GetNode().SetRotation(0);
  GetNode().SetScale(1);
  _magicParticles->Stop();
}

}  // namespace Tamsel
