// Gives the button on its node the press sound and its haptic.
#pragma once

#include "core/feedback/Feedback.h"
#include "platform/engine/widgets/Button.h"

namespace Tamsel {

class ButtonSoundPlayer : public Component {
 protected:
  // From creation on, so that the sound comes before listeners that may hide the button.
  void OnCreate() override {
    Listen(GetNode().Get<Button>().OnClick, [this] {
      if (IsEnabled()) Feedback::Play(AudioName::ButtonPressSfx, VibrationName::ButtonPress);
    });
  }
};

}  // namespace Tamsel
