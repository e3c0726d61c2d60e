// A widget that slides in from beyond an edge of its screen, and out again.
#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"
#include "ui/screens/IScreen.h"

namespace Tamsel {

class SlidingWidget : public Component, public IScreenComponentAnimator {
 public:
  Task<> EnterScreen(bool animate) override { return Slide(_home + _away, _home, Ease::OutBack, animate); }
  Task<> LeaveScreen(bool animate) override { return Slide(_home, _home + _away, Ease::InBack, animate); }

 protected:
  /// `away` leads from the template's position to one out of sight; an attribute of that name replaces it.
  explicit SlidingWidget(Vec2 away) : _away(away) {}
  void Configure(const Attributes& attributes) override;
  void OnCreate() override { _home = GetNode().Position(); }

 private:
  Task<> Slide(Vec2 from, Vec2 to, Ease ease, bool animate);

  Vec2 _away;
  Vec2 _home{0};
  Tween _slide;
};

}  // namespace Tamsel
