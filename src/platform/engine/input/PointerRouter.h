// Turns the touch into presses, taps and drags of the widgets under it.
#pragma once

#include <vector>

#include "platform/base/Object.h"
#include "platform/engine/input/TouchInput.h"

namespace Ostrel {

class Node;

/// The nearest one on or above the touched node gets the press.
class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPress(const Touch&) {}
  /// The finger was lifted, or a drag took it over.
  virtual void OnRelease() {}
  /// Lifted over the same handler, with no drag in between.
  virtual void OnTap() {}
};

/// A drag goes to the nearest node with a handler that accepts it, and there to every handler. So a sideways
/// drag on an upright list reaches the pages around it.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual bool AcceptsDrag(Vec2 direction) const = 0;
  virtual void OnBeginDrag(const Touch&) {}
  virtual void OnDrag(const Touch&) {}
  virtual void OnEndDrag(const Touch&) {}
};

class PointerRouter {
 public:
  void Route(const Touch& touch);
  void Route(const WheelInput& wheel);

  /// What a touch at that point would press, or null.
  static IPressHandler* PressHandlerAt(Vec2 world);

 private:
  void Press(const Touch& touch);
  void Move(const Touch& touch);
  void Lift(const Touch& touch);
  void Release();

  Handle<Node> _touched;
  Handle<IPressHandler> _pressed;
  std::vector<Handle<IDragHandler>> _dragged;
};

}  // namespace Ostrel
