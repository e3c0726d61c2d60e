// One stepping stone of the race, afloat on the pond.
#pragma once

#include "platform/engine/scene/Component.h"

namespace Tamsel {

class JellyQuestActivityStage : public Component {
 public:
  /// Drifts about its place for as long as it exists.
  void PlayFloatingAnimation();

 protected:
  void OnCreate() override { _originalPos = GetNode().Position(); }

 private:
  Vec2 _originalPos{0};
};

}  // namespace Tamsel
