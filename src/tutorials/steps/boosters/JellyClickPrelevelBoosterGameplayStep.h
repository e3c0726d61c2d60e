// Points at the button of the pre-level `booster` inside the level, until the player takes it in hand.
#pragma once

#include "tutorials/pointers/JellyTutorialPointer.h"
#include "tutorials/steps/board/JellyGameplayTutorialBaseStep.h"

namespace Tamsel {

class JellyClickPrelevelBoosterGameplayStep : public JellyGameplayTutorialBaseStep {
 protected:
  void Configure(const Attributes& attributes) override;
  Task<> ShowInLevel(bool animate) override;

 private:
  Part<JellyTutorialPointer> _boosterPointer{this};
  Booster _booster = Booster::Bomb;
};

}  // namespace Tamsel
