// The main menu's tab bar: its buttons show their screens, and its highlight follows the screen that is
// shown.
#pragma once

#include "ui/screens/IScreen.h"
#include "ui/shell/BottomBarButton.h"

namespace Ostrel {

class MainMenuButtomBar : public Component, public Tamsel::IScreenComponentAnimator {
 public:
  void Initialize();

  Task<> EnterScreen(bool animate) override;
  Task<> LeaveScreen(bool animate) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;

 private:
  void OnScreenShown(const IScreen& screen);
  void MoveHighlightTo(size_t index);
  Task<> Slide(Vec2 from, Vec2 to, Ease ease, bool animate);

  Part<Node> _highlightBox{this, "Highlight"};
  std::vector<Handle<BottomBarButton>> _bottomBarButtons;
  Handle<BottomBarButton> _currentActiveButton;
  ButtonAnimationVariables _animVariable;
  Vec2 _componentPosition{0};
  float _buttonWidth = 0;
  Tween _slide;
};

}  // namespace Ostrel
