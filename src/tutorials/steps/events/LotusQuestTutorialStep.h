// Explains one thing on the quest's board, until the player taps anywhere.
#pragma once

#include "tutorials/steps/events/EventTutorialStep.h"

namespace Tamsel {

class LotusQuestTutorialStep : public EventTutorialStep {
 public:
  enum class Topic { Players, Stones, Prize };

  explicit LotusQuestTutorialStep(Topic topic) : _topic(topic) {}
  Task<> Show(bool animate) override;

 private:
  Topic _topic;
  Part<Button> _backdropButton{this, "Backdrop"};
};

}  // namespace Tamsel
