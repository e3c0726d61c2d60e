// One tab of the main menu's bar. The active one widens, lifts its icon and shows its caption.
#pragma once

#include "platform/engine/widgets/Button.h"

namespace Ostrel {

struct ButtonAnimationVariables {
  float SelectedIconHeightOffset = 0;
  float SelectedButtonWidthMultiplier = 1;
  float SelectedIconScaleMultiplier = 1;
  Ease HighlightSlideEase = Ease::OutQuad;
  float HighlightSlideTime = 0;
};

class BottomBarButton : public Component {
 public:
  /// `buttonAction` runs on a click, unless this tab is the active one.
  void Init(std::function<void()> buttonAction, const ButtonAnimationVariables& vars);
  void ToggleButtonActive(bool toggle);

  bool Active() const { return _active; }
  /// The name of the screen that the tab leads to.
  const std::string& ScreenName() const { return _screenName; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  struct Pose {
    float width = 0, iconY = 0, iconScale = 1;
  };

  Part<Button> _button{this};
  Part<Node> _icon{this, "Icon"};
  Part<Node> _caption{this, "Caption"};
  std::string _screenName;
  Pose _normal, _selected;
  Sequence _sequence;
  bool _active = false;
};

}  // namespace Ostrel
