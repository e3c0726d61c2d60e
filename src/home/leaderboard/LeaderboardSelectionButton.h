// A category or sub-category button of the leaderboard screen.
#pragma once

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Ostrel {

class LeaderboardSelectionButton : public Component {
 public:
  void SetName(const std::string& name) { _name->SetText(name); }
  void SetButtonAction(std::function<void()> action) { Listen(_button->OnClick, std::move(action)); }
  /// A selected button takes no taps.
  void SetSelection(bool isSelected);

 private:
  Part<Button> _button{this};
  Part<Image> _buttonImage{this};
  Part<Label> _name{this};
  Tween _fade;
};

}  // namespace Ostrel
