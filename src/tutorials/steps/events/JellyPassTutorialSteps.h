// The season pass's four steps, from its button on the home screen through its popup.
#pragma once

#include "tutorials/pointers/JellyTutorialPointer.h"
#include "tutorials/steps/events/EventTutorialStep.h"

namespace Tamsel {

/// Opening the pass.
class JellyPassTutorialStep1 : public EventTutorialStep {
 public:
  Task<> Show(bool animate) override;

 private:
  Part<JellyTutorialPointer> _pointer{this};
};

/// Claiming the first free reward. It is skipped when that cannot be claimed.
class JellyPassTutorialStep2 : public EventTutorialStep {
 public:
  Task<> Show(bool animate) override;

 private:
  Part<JellyTutorialPointer> _pointer{this};
};

/// Tapping the bar of the current stage, which shows how the pass works.
class JellyPassTutorialStep3 : public EventTutorialStep {
 public:
  Task<> Show(bool animate) override;

 private:
  Part<JellyTutorialPointer> _pointer{this};
  Part<Button> _statusSliderButton{this, "StatusButton"};
};

/// Closing that explanation. It shows nothing of its own.
class JellyPassTutorialStep4 : public LayerTutorialStep {
 public:
  JellyPassTutorialStep4() : LayerTutorialStep(0) {}
  Task<> Show(bool animate) override;
  Task<> Hide(bool) override { return LayerTutorialStep::Hide(false); }
};

}  // namespace Tamsel
