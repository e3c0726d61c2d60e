// The bar of counters at the top of the home screen, which slides up out of view and back.
#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"
#include "ui/screens/IScreen.h"

namespace Tamsel {

class HomeScreenHeaderbar : public Component, public IScreenComponentAnimator {
 public:
  void Initialize() { _componentPosition = GetNode().Position(); }

  Task<> EnterScreen(bool animate) override;
  Task<> LeaveScreen(bool animate) override;

 private:
  Task<> Slide(Vec2 fromOffset, Vec2 toOffset, Ease ease, bool animate);

  Vec2 _componentPosition{0};
};

}  // namespace Tamsel
