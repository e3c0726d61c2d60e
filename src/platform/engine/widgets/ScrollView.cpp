/*
 * Scrolls the content by an offset that is worked out from the nodes' positions and not stored, so
 * moves made by other code count too. A drag sets the offset directly, while the wheel only adds
 * velocity. Each update either measures the speed of the drag, for the content to keep on release,
 * or lets it coast and spring back. `Clamped` defines where the content may rest, and the other
 * methods build on it.
 */
#include "platform/engine/widgets/ScrollView.h"

#include <algorithm>

#include "platform/base/Runtime.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

namespace {
constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kRestingSpeed = 20;
constexpr float kSpringPerSecond = 14;
constexpr float kVelocitySmoothingPerSecond = 20;
constexpr float kWheelSpeedPerStep = 700;
constexpr float kRubberStiffness = 0.55f;
}  // namespace

void ScrollView::Configure(const Attributes& attributes) {
  _axis = attributes.Choice("axis", 1, {{"horizontal", 0}, {"vertical", 1}});
  _scrollable = attributes.Flag("scrollable", true);
  _inertia = attributes.Flag("inertia", true);
  _elastic = attributes.Flag("elastic", true);
  GetNode().SetClipsChildren(attributes.Flag("clip", true));
}

void ScrollView::OnCreate() { GetNode().SetBlocksTouches(true); }

float ScrollView::Range() const { return std::max(_content->Size()[_axis] - GetNode().Size()[_axis], 0.f); }

float ScrollView::NormalizedPosition() const { return Range() > 0 ? Offset() / Range() : 0; }

void ScrollView::SetNormalizedPosition(float position) {
  // A layout that still waits may change the content's size, and with it the range.
  Stage::Current().ResolveLayouts();
  SetOffset(Range() > 0 ? position * Range() : Clamped(0));
  _velocity = 0;
}

float ScrollView::PositionCentering(const Node& node) const {
  Stage::Current().ResolveLayouts();
  // Measured from the content's low edge, like the offset. With a content of 1000, a view of 400
  // and a node centred at 700, the offset is 700 - 200 = 500 of a range of 600, about 0.83.
  const Vec2 center = _content->ToLocal(node.WorldRect().Center()) - _content->LocalRect().min;
  return Range() > 0 ? Clamped(center[_axis] - GetNode().Size()[_axis] / 2) / Range() : 0;
}

void ScrollView::TurnWheel(float steps) {
  if (_scrollable && _axis == 1) _velocity += steps * kWheelSpeedPerStep;
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
  return _scrollable && IsRunning() && std::abs(direction[_axis]) >= std::abs(direction[1 - _axis]);
}

void ScrollView::OnBeginDrag(const Touch& touch) {
  _dragging = true;
  _velocity = 0;
  // Takes the point before this touch's latest move, so that move isn't lost. The sum of offset
  // and pointer stays fixed during the drag, which keeps the content under the finger.
  _grabbedAt = Offset() + GetNode().ToLocal(touch.position - touch.delta)[_axis];
}

void ScrollView::OnDrag(const Touch& touch) {
  if (!_dragging || !_scrollable) return;
  const float wanted = _grabbedAt - GetNode().ToLocal(touch.position)[_axis];
  const float beyond = (wanted - Clamped(wanted)) * (_elastic ? kRubberStiffness : 0);
  // The pull past an end meets growing resistance and stays below one view length. In a view of
  // 400, dragging 100 too far gives 55 / (1 + 55 / 400), about 48. The lower bound of 1 avoids
  // dividing by zero.
  SetOffset(Clamped(wanted) + beyond / (1 + std::abs(beyond) / std::max(GetNode().Size()[_axis], 1.f)));
}

void ScrollView::OnUpdate() {
  const float seconds = DeltaTime();
  if (!_dragging) {
    Coast(seconds);
  } else if (_inertia && seconds > 0) {
    const float speed = (Offset() - _lastOffset) / seconds;
    // Blending evens out jumps between frames. The cap at 1 keeps a long frame from overshooting
    // the measured speed.
    _velocity = Lerp(_velocity, speed, std::min(seconds * kVelocitySmoothingPerSecond, 1.f));
  }
  if (std::exchange(_lastOffset, Offset()) != _lastOffset) OnScrolled();
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset(), beyond = offset - Clamped(offset);
  const bool outside = std::abs(beyond) > 0.01f;
  if (!outside && _velocity == 0) return;
  Runtime::Current().Tasks().MarkBusy();

  const float spring = std::exp(-kSpringPerSecond * seconds);
  // Powers of the elapsed time make the slowing independent of the frame rate: within the ends, a
  // speed of 1000 falls to 50 in a second. Outside them it dies much faster, so that the spring
  // wins.
  _velocity *= outside ? spring * spring : std::pow(kSpeedKeptPerSecond, seconds);
  if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
  // The spring covers a fraction of the remaining distance, which alone would never quite arrive,
  // so the last unit is taken in one step.
  const float next = offset - beyond * (std::abs(beyond) < 1 ? 1 : 1 - spring) + _velocity * seconds;
  SetOffset(_elastic ? next : Clamped(next));
}

float ScrollView::Offset() const {
  return (GetNode().LocalRect().min - _content->LocalPosition() - _content->LocalRect().min)[_axis];
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = _content->Position();
  // Moves by the difference between present and wanted offset, so the content's anchor doesn't
  // matter. A larger offset moves the content towards the low edge.
  position[_axis] += Offset() - offset;
  _content->SetPosition(position);
}

float ScrollView::Clamped(float offset) const {
  // A content of 300 in a view of 400 with its pivot at the top, 1, rests at -100: its low edge
  // lies 100 above the view's, and the top edges meet.
  const float spare = GetNode().Size()[_axis] - _content->Size()[_axis];
  // Content that is shorter than the view rests against the side of its pivot.
  return spare > 0 ? -spare * _content->Pivot()[_axis] : std::clamp(offset, 0.f, -spare);
}

}  // namespace Ostrel
