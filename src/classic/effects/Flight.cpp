/*
 * Moves a node along a quadratic curve from where it stands to the target, as one sequence of
 * growing, resting, flying and landing. A sprite has to be set separately, since `Fly` leaves the
 * pictures as they are.
 */
#include "classic/effects/Flight.h"

#include <algorithm>

#include "platform/engine/effects/EffectGraph.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

namespace {

constexpr float kFadeOutSeconds = 1;

/// The point that pulls the path sideways, kept within the canvas so that no flight leaves the screen.
Vec2 ControlPoint(Vec2 start, const FlightPlan& plan) {
  const Vec2 halfway = (plan.Target - start) / 2.f;
  Vec2 control = start + Transform::From(Vec2(0), plan.BendDegrees, Vec2(1)).ApplyToVector(halfway);
  const Rect canvas = Stage::Current().Scene().WorldRect();
  control.x = std::clamp(control.x, canvas.min.x, canvas.max.x);
  return control;
}

}  // namespace

void Flight::SetSprite(std::string_view sprite) {
  _picture->SetSprite(sprite);
  _picture->SetNativeSize();
  if (!_shadow) return;
  _shadow->SetSprite(sprite);
  _shadow->SetNativeSize();
}

void Flight::Fly(const FlightPlan& plan) {
  const Vec2 start = GetNode().WorldPosition();
  // Start, control point and target are captured by value, because the tween calls this long after
  // `Fly` has returned and its plan may be gone.
  const auto follow = [this, start, control = ControlPoint(start, plan), target = plan.Target](float t) {
    GetNode().SetWorldPosition(Lerp(Lerp(start, control, t), Lerp(control, target, t), t));
  };
  const Sequence flight(*this);
  if (plan.GrowSeconds > 0) {
    _body->SetScale(0);
    flight.Append(Tweens::Scale(*_body, 1, plan.GrowSeconds).SetEase(Ease::OutBack));
  }
  flight.AppendInterval(plan.StillSeconds)
      .Append(Tweens::Value(*this, 0, 1, plan.FlySeconds, follow).SetEase(plan.FlyEase))
      .AppendCallback([this] { Land(); });
}

void Flight::Land() {
  // Only the body is hidden at once; the node lives for another second so that its effects can
  // react to "Land" and fade.
  _body->SetActive(false);
  for (EffectGraph* effect : GetNode().FindAllInChildren<EffectGraph>()) effect->SendEvent("Land");
  GetNode().DestroyAfter(kFadeOutSeconds);
}

}  // namespace Tamsel::Classic
