/*
 * Follows one touch at a time from the press to a tap or a drag. Press remembers the touched node
 * and its press handler, Move may hand the touch over to drag handlers, and Lift ends whichever is
 * under way. Handlers are kept as handles and tested before later calls, since a widget may go
 * away during a touch.
 */
#include "platform/engine/input/PointerRouter.h"

#include <algorithm>

#include "platform/engine/scene/Stage.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Ostrel {

namespace {
constexpr float kDragThreshold = 24;

Node* FrontmostAt(Vec2 world) {
  const auto hits = Stage::Current().HitTest(world);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Handle<IDragHandler>> DragHandlersFor(Node* node, Vec2 direction) {
  for (; node; node = node->Parent()) {
    const auto handlers = node->GetAll<IDragHandler>();
    if (std::ranges::any_of(handlers, [=](auto* handler) { return handler->AcceptsDrag(direction); })) {
      return {handlers.begin(), handlers.end()};
    }
  }
  return {};
}
}  // namespace

IPressHandler* PointerRouter::PressHandlerAt(Vec2 world) {
  const Node* node = FrontmostAt(world);
  return node ? node->FindInParents<IPressHandler>() : nullptr;
}

void PointerRouter::Route(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) return Press(touch);
  if (touch.phase == TouchPhase::Moved) return Move(touch);
  // Any other phase ends the touch, but only Ended can lead to a tap.
  if (touch.phase != TouchPhase::Stationary) Lift(touch);
}

void PointerRouter::Route(const WheelInput& wheel) {
  const Node* node = FrontmostAt(Stage::Current().PixelToWorld(wheel.pixel));
  if (auto* view = node ? node->FindInParents<ScrollView>() : nullptr) view->TurnWheel(wheel.steps);
}

void PointerRouter::Press(const Touch& touch) {
  _touched = FrontmostAt(touch.position);
  _pressed = _touched ? _touched->FindInParents<IPressHandler>() : nullptr;
  _dragged.clear();
  if (_pressed) _pressed->OnPress(touch);
}

void PointerRouter::Move(const Touch& touch) {
  const Vec2 travel = touch.position - touch.start;
  // Travel counts from the start of the touch, so (15, 20) has length 25 and passes the threshold.
  if (_touched && glm::length(travel) >= kDragThreshold) {
    // Emptying _touched lets this choice happen once per touch, by the direction at that moment.
    _dragged = DragHandlersFor(std::exchange(_touched, nullptr).Get(), travel);
    // If nobody takes the drag, the press stays and can still become a tap.
    if (!_dragged.empty()) Release();
    for (const auto& handler : _dragged) handler->OnBeginDrag(touch);
  }
  for (const auto& handler : _dragged) {
    if (handler) handler->OnDrag(touch);
  }
}

void PointerRouter::Lift(const Touch& touch) {
  // Release empties _pressed, so the tap needs this copy. After a drag took over, it is null and
  // no tap follows.
  const auto pressed = _pressed;
  Release();
  for (const auto& handler : std::exchange(_dragged, {})) {
    if (handler) handler->OnEndDrag(touch);
  }
  if (pressed && touch.phase == TouchPhase::Ended && PressHandlerAt(touch.position) == pressed.Get()) {
    pressed->OnTap();
  }
}

void PointerRouter::Release() {
  // The handle is emptied before the call, so a press is released only once.
  if (const auto pressed = std::exchange(_pressed, nullptr)) pressed->OnRelease();
}

}  // namespace Ostrel
