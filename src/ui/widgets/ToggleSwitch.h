// An on/off switch: a tap slides its "Knob" across and fades its "On" side in or out.
#pragma once

#include "platform/engine/widgets/Button.h"

namespace Ostrel {

class ToggleSwitch : public Component {
 public:
  /// Raised by taps only.
  Event<bool> OnToggled;

  bool IsOn() const { return _isOn; }
  void SetOn(bool on, bool animate = false);

 protected:
  void OnCreate() override;

 private:
  Part<Button> _button{this};
  Part<Node> _onSide{this, "On"};
  Part<Node> _knob{this, "Knob"};
  Sequence _slide;
  float _knobTravel = 0;
  bool _isOn = true;
};

}  // namespace Ostrel
