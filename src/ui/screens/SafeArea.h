// Keeps its node clear of the device's notches and rounded corners.
#pragma once

#include "platform/engine/scene/Component.h"

namespace Ostrel {

class SafeArea : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace Ostrel
