// A message over the level that a tap dismisses.
#pragma once

#include "platform/engine/widgets/Button.h"
#include "tutorials/steps/board/JellyGameplayTutorialBaseStep.h"

namespace Tamsel {

/// With `newItem` it sounds a fanfare. `spotlight` names a part of the in-level screen that stays lit.
class TapToContinueGameplayStep : public JellyGameplayTutorialBaseStep {
 public:
  TapToContinueGameplayStep() : JellyGameplayTutorialBaseStep(kMessageFadeSeconds) {}

 protected:
  void Configure(const Attributes& attributes) override;
  Task<> ShowInLevel(bool animate) override;

 private:
  static constexpr float kMessageFadeSeconds = 0.4f;

  Part<Button> _backdropButton{this, "Backdrop"};
  bool _isNewItemUnlocked = false;
  std::string _spotlight;
};

}  // namespace Tamsel
