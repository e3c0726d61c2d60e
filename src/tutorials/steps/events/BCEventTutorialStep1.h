// Points at the collection event's bar on the home screen, until the player taps it.
#pragma once

#include "tutorials/pointers/TutorialPointer.h"
#include "tutorials/steps/events/EventTutorialStep.h"

namespace Tamsel {

class BCEventTutorialStep1 : public EventTutorialStep {
 public:
  Task<> Show(bool animate) override;

 private:
  Part<TutorialPointer> _pointer{this};
};

}  // namespace Tamsel
