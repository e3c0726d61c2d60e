/*
 * Sends one rocket to each target for as long as there are rockets, and hides the rest. A rocket
 * moves to the effects holder, flies an arc of two curves that meet at a random peak, and bursts
 * shortly before the target. The task from CollectAnimation ends when all flights have ended.
 */
#include "board/view/boosters/BoosterFirework.h"

#include "board/scene/BoardMetrics.h"
#include "board/view/BoardEffects.h"
#include "core/feedback/Feedback.h"
#include "platform/base/RandomSource.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
/// The tangents of a flight: sideways at its peak, and upright at both ends.
constexpr float kPeakSpeed = 5 * kBoardUnit;
constexpr float kEndSpeed = 3 * kBoardUnit;
/// A rocket bursts just short of its target.
constexpr float kFlownShare = 0.92f;
constexpr float kLookAhead = 0.01f;
constexpr float kTrailLingerSeconds = 0.5f;

// Ranges to draw from.
constexpr Vec2 kPeakAlongTheWay(0.3f, 0.8f);
constexpr Vec2 kPeakHeight = Vec2(4, 6) * kBoardUnit;
constexpr Vec2 kFlightSeconds(1, 1.3f);

float DrawFrom(Vec2 range) { return EffectsRandom().Range(range.x, range.y); }

// At t = 0 this gives p0 with the tangent m0, and at t = 1 it gives p1 with the tangent m1.
Vec2 CubicHermiteSpline(Vec2 p0, Vec2 p1, Vec2 m0, Vec2 m1, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * m1;
}

// Each half of t is stretched to a full curve: 0.25 is the middle of the rise and 0.75 the middle
// of the descent. Both curves have the same tangent at the peak, so the rocket does not jerk
// there.
Vec2 RocketTrajectory(Vec2 start, Vec2 peak, Vec2 target, float t) {
  const Vec2 across(start.x > target.x ? -kPeakSpeed : kPeakSpeed, 0);
  const Vec2 up(0, kEndSpeed);
  return t < 0.5f ? CubicHermiteSpline(start, peak, up, across, 2 * t)
                  : CubicHermiteSpline(peak, target, across, -up, 2 * t - 1);
}
}  // namespace

Task<> BoosterFirework::CollectAnimation(BoosterFiring firing) {
  BoardEffects::ThrowOff(Board(), *_ribbon);
  std::vector<Task<>> flights;
  for (Node* rocket : _fireworks->Children()) {
    // The number of flights so far is also the index of the next target. With 3 targets and 5
    // rockets, the first three fly and the other two are hidden.
    if (flights.size() < firing.Targets.size()) {
      flights.push_back(Launch(*rocket, firing.Targets[flights.size()]));
    } else {
      rocket->SetActive(false);
    }
  }
  return WhenAll(std::move(flights));
}

Tween BoosterFirework::Launch(Node& rocket, Vec2Int targetCell) {
  // The effects holder shares its space with LocalPositionOf, so start and target can be compared
  // only after this move.
  rocket.SetParent(Board().EffectsHolder());
  rocket.At("Trail").SetActive(true);
  Feedback::Play(AudioName::FireworksPreGameBoosterSelected, VibrationName::ButtonPress);

  const Vec2 start = rocket.Position();
  const Vec2 target = Board().LocalPositionOf(targetCell);
  // The peak lies 30 to 80 percent of the way across, and 4 to 6 units above the higher end. For a
  // flight from x = 0 to 10 it is between 3 and 8.
  const Vec2 peak{Lerp(start.x, target.x, DrawFrom(kPeakAlongTheWay)),
                  std::max(start.y, target.y) + DrawFrom(kPeakHeight)};
  // Start, peak and target are copied, because the tween calls this after Launch has returned.
  const auto fly = [=, &rocket](float t) {
    rocket.SetPosition(RocketTrajectory(start, peak, target, t));
    // A point slightly ahead gives the direction. The last one is at 0.92 + 0.01 = 0.93, still on
    // the curve.
    const Vec2 heading = RocketTrajectory(start, peak, target, t + kLookAhead) - rocket.Position();
    // Rotation 0 points up. A heading to the right gives -90 degrees, and one to the left gives
    // 90.
    rocket.SetRotation(ToDegrees(std::atan2(-heading.x, heading.y)));
  };
  return Tweens::Value(*this, 0, kFlownShare, DrawFrom(kFlightSeconds), fly)
      .SetEase(Ease::Linear)
      .OnComplete([this, &rocket] { Explode(rocket); });
}

void BoosterFirework::Explode(Node& rocket) {
  Feedback::Play(AudioName::FireworksPreGameBoosterUsed, VibrationName::ButtonPress);
  BoardEffects::Spawn(Board(), "RocketBurst", rocket.At("Nose"));
  // Only the model vanishes at once. The trail stops and has half a second to fade before the
  // rocket is destroyed.
  rocket.At("Model").SetActive(false);
  rocket.At("Trail").Get<EffectGraph>().Stop();
  rocket.DestroyAfter(kTrailLingerSeconds);
}

}  // namespace Tamsel
