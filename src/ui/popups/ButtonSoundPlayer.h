// Gives the button on its node the press sound and haptic.
#pragma once

#include "core/feedback/Feedback.h"
#include "platform/engine/widgets/Button.h"

namespace Tamsel {

class ButtonSoundPlayer : public Component {
 protected:
  void OnCreate() override {
    Listen(_button->OnClick, [] { Feedback::Play(AudioName::ButtonPressSfx, VibrationName::ButtonPress); });
  }

 private:
  Part<Button> _button{this};
};

}  // namespace Tamsel
