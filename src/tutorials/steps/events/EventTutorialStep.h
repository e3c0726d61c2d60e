// The base of the steps that introduce a live event.
#pragma once

#include "core/Constants.h"
#include "platform/engine/widgets/Button.h"
#include "tutorials/steps/LayerTutorialStep.h"

namespace Tamsel {

class EventTutorialStep : public LayerTutorialStep {
 protected:
  static constexpr float kFadeSeconds = 0.4f, kBounce = 44;

  EventTutorialStep() : LayerTutorialStep(kFadeSeconds) {}

  /// Ends with a tap on that button of the home screen, and is abandoned if the button goes away.
  void AwaitHomeButton(Button& button) {
    WatchHost([button = Handle(button)] { return button && button->IsRunning(); });
    CompleteOn(button.OnClick);
  }
  /// Keeps the speech in the middle of the screen's width, at that world height.
  void PlaceSpeech(float y) { _infoBubble->SetWorldPosition({0, y}); }

 private:
  Part<Node> _infoBubble{this, "Speech"};
};

}  // namespace Tamsel
