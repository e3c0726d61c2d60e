// Points at the button of the in-game booster whose id is the attribute `booster`, until the player arms it.
#pragma once

#include "tutorials/pointers/JellyTutorialPointer.h"
#include "tutorials/steps/board/JellyGameplayTutorialBaseStep.h"

namespace Tamsel {

class JellyClickBoosterGameplayStep : public JellyGameplayTutorialBaseStep {
 public:
  Task<> Hide(bool animate) override;

 protected:
  void Configure(const Attributes& attributes) override;
  Task<> ShowInLevel(bool animate) override;

 private:
  Part<JellyTutorialPointer> _boosterPointer{this};
  Booster _booster = Booster::Hammer;
};

}  // namespace Tamsel
