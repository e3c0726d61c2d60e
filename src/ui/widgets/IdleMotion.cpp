/*
 * Computes each pose from the elapsed time and the rest pose taken at the start, instead of
 * nudging the node from its last pose.
 */
#include "ui/widgets/IdleMotion.h"

#include "platform/base/Runtime.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

namespace {
constexpr float kDefaultPeriodSeconds = 1.8f;
}

void IdleMotion::Configure(const Attributes& attributes) {
  _spin = attributes.Number("spin");
  _bob = attributes.Number("bob");
  _sway = attributes.Number("sway");
  _pulse = attributes.Number("pulse");
  _squash = attributes.Number("squash");
  _phase = attributes.Number("phase");
  _period = attributes.Number("period", kDefaultPeriodSeconds);
  // OnUpdate divides by the period.
  if (_period <= 0) attributes.Fail("the period must be positive");
}

void IdleMotion::OnStart() {
  _restPosition = GetNode().Position();
  _restScale = GetNode().Scale();
  _restRotation = GetNode().Rotation();
}

void IdleMotion::OnUpdate() {
  _seconds += DeltaTime();
  // One sine drives all swings: with a period of 2 s and a phase of 0.25 it starts at 1, passes 0
  // after 0.5 s and reaches -1 after 1 s.
  const float swing = std::sin(2 * kPi * (_seconds / _period + _phase));
  Node& node = GetNode();
  if (_spin != 0 || _sway != 0) node.SetRotation(_restRotation + _spin * _seconds + _sway * swing);
  if (_bob != 0) node.SetPosition(_restPosition + Vec2(0, _bob * swing));
  // Pulse moves both axes together, squash in opposition: at swing 1, 0.1 and 0.05 give factors of
  // 1.05 for x and 1.15 for y.
  if (_pulse != 0 || _squash != 0)
    node.SetScale(_restScale * (1.f + Vec2(_pulse - _squash, _pulse + _squash) * swing));
}

}  // namespace Ostrel
