// The base of every screen. A hidden screen stays active: it is only transparent and untouchable.
#pragma once

#include "platform/engine/scene/Component.h"
#include "ui/screens/IScreen.h"

namespace Ostrel {

class BaseScreen : public Component, public IScreen {
 public:
  /// The name of the screen's type.
  std::string Name() const override;
  INavigator* ChildNavigator() const override { return _childNavigator.Get(); }

  void Initialize() override { SetVisible(false); }
  Task<> Show(ViewData data) override;
  Task<> Hide() override;
  Task<> Refresh(ViewData) override { return {}; }

 private:
  void SetVisible(bool visible);

  Part<INavigator> _childNavigator{this, {}, Need::Optional};
};

/// Lets all of them enter or leave their screen at once.
Task<> AnimateScreenComponents(const std::vector<Tamsel::IScreenComponentAnimator*>& animators, bool enter,
                               bool animate);

}  // namespace Ostrel
