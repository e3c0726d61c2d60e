/*
 * Moves the goals and the moves counter through a level's opening and end.
 * AnimateTargetsCenterScreen places the goals in the middle, EnterScreen flies them to their
 * parent's origin, and LeaveScreen shrinks both parts away. Each of the last two ends in
 * RestAtScale, so the final state is the same with or without animation.
 */
#include "play/screen/goals/JellyLevelTargets.h"

#include "platform/engine/tween/Tweens.h"
#include "play/screen/LevelSorting.h"

namespace Tamsel {

Task<> JellyLevelTargets::AnimateTargetsCenterScreen(Vec2 centerPoint) {
  constexpr float kGrowSeconds = 0.3f, kHoldSeconds = 1;
  _targetsRect->SetScale(0);
  _targetsRect->SetWorldPosition(centerPoint);
  // Order 12 puts the goals above the board at 10 and the screen's dim at 11 until RestAtScale
  // takes it back.
  _targetsRect->SetSorting(LevelSorting::kGoalsIntro);
  return Sequence(*this)
      .Append(Tweens::Scale(*_targetsRect, 1, kGrowSeconds).SetEase(Ease::InQuad))
      .AppendInterval(kHoldSeconds);
}

Task<> JellyLevelTargets::EnterScreen(bool animate) {
  if (animate) co_await FlyHome();
  RestAtScale(1);
}

Sequence JellyLevelTargets::FlyHome() {
  constexpr float kPauseSeconds = 0.1f, kFlightSeconds = 0.4f, kSquash = -0.2f, kPopSeconds = 0.2f;
  constexpr Vec2 kWaypointShare{0.4f, 0.7f};
  const Node& home = *_targetsRect->Parent();
  // The path is in world positions, worked out from the goals' place relative to home. From a
  // local (100, -500) it passes (40, -350) on its way to (0, 0), which bends the flight.
  const std::vector path{home.ToWorld(_targetsRect->LocalPosition() * kWaypointShare), home.ToWorld(Vec2(0))};
  // The counter's pop waits 0.2 s and lasts 0.2 s, so it ends together with the 0.4 s flight.
  return Sequence(*this)
      .AppendInterval(kPauseSeconds)
      .Append(Tweens::Path(*_targetsRect, path, kFlightSeconds).SetEase(Ease::InOutCubic))
      .Join(Tweens::PunchScale(*_targetsRect, Vec2(kSquash), kFlightSeconds, 0))
      .Join(Tweens::Scale(*_movesRect, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(kPopSeconds));
}

Task<> JellyLevelTargets::LeaveScreen(bool animate) {
  constexpr float kShrinkSeconds = 0.4f;
  if (animate) {
    // The goals may still be in the middle or in flight, so both parts first go home at full size.
    RestAtScale(1);
    co_await Sequence(*this)
        .Append(Tweens::Scale(*_movesRect, 0, kShrinkSeconds))
        .Join(Tweens::Scale(*_targetsRect, 0, kShrinkSeconds));
  }
  // The counter has to be at 0 before the next level, because FlyHome grows it from whatever scale
  // it has.
  RestAtScale(0);
}

void JellyLevelTargets::RestAtScale(float scale) {
  _movesRect->SetScale(scale);
  _targetsRect->SetScale(scale);
  _targetsRect->SetLocalPosition(Vec2(0));
  _targetsRect->SetSorting(std::nullopt);
}

}  // namespace Tamsel
