// Keeps taps and drags from everything behind it, the scroll views around it included.
#pragma once

#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/scene/Component.h"

namespace Tamsel {

class TouchShield : public Component, public IDragHandler {
 private:
  void OnCreate() override { GetNode().SetBlocksTouches(true); }
  bool AcceptsDrag(Vec2) const override { return true; }
};

}  // namespace Tamsel
