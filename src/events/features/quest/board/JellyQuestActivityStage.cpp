/*
 * Keeps a stone drifting and tilting in rounds, each with fresh random values, so that
 * neighbouring stones don't move in step. A finished round starts the next one itself, so one call
 * is enough.
 */
#include "events/features/quest/board/JellyQuestActivityStage.h"

#include "events/features/quest/QuestLook.h"
#include "platform/base/RandomSource.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void JellyQuestActivityStage::PlayFloatingAnimation() {
  constexpr float kSideways = 0.05f * kPondUnit, kUpward = 0.1f * kPondUnit, kTiltDegrees = 4,
                  kLongestLag = 0.05f;
  constexpr float kShortestSeconds = 1, kLongestMove = 3, kLongestTilt = 2;
  RandomSource& random = EffectsRandom();
  // That is up to 17 units to either side and 0 to 34 along y, so the y offset is never negative.
  const Vec2 drift{random.Range(-kSideways, kSideways), random.Range(0.f, kUpward)};
  const float moveSeconds = random.Range(kShortestSeconds, kLongestMove);
  const float tiltSeconds = random.Range(kShortestSeconds, kLongestTilt);
  const float tilt = random.Range(-kTiltDegrees, kTiltDegrees);

  Node& stone = GetNode();
  const auto move = [&] {
    // The target is measured from the position stored in OnCreate, not from the current one, so
    // the drifts of successive rounds don't add up and carry the stone away.
    return Tweens::Move(stone, _originalPos + drift, moveSeconds).SetEase(Ease::InOutSine);
  };
  const auto tiltTo = [&](float degrees) {
    return Tweens::Rotate(stone, degrees, tiltSeconds).SetEase(Ease::InOutSine);
  };
  Sequence(*this)
      .Append(move().SetDelay(random.Range(0.f, kLongestLag)))
      .Join(tiltTo(tilt).SetDelay(random.Range(0.f, kLongestLag)))
      .Append(move())
      .Join(tiltTo(0))
      .SetIdle()
      .OnComplete([this] { PlayFloatingAnimation(); });
}

}  // namespace Tamsel
