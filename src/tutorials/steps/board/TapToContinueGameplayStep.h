// A message over the level that a tap dismisses.
#pragma once

#include "platform/engine/widgets/Button.h"
#include "tutorials/pointers/JellyTutorialPointer.h"
#include "tutorials/steps/board/JellyGameplayTutorialBaseStep.h"

namespace Tamsel {

/// With `newItem` it sounds a fanfare. `spotlight` names a part of the in-level screen that stays lit, and
/// `pointAt` one that its arrow points up at, with its "Callout" hanging below that part.
class TapToContinueGameplayStep : public JellyGameplayTutorialBaseStep {
 public:
  TapToContinueGameplayStep() : JellyGameplayTutorialBaseStep(kMessageFadeSeconds) {}

 protected:
  void Configure(const Attributes& attributes) override;
  Task<> ShowInLevel(bool animate) override;

 private:
  static constexpr float kMessageFadeSeconds = 0.4f;

  void PointAtTarget();

  Part<Button> _backdropButton{this, "Backdrop"};
  Part<JellyTutorialPointer> _pointer{this, "", Need::Optional};
  Part<Node> _callout{this, "Callout", Need::Optional};
  bool _isNewItemUnlocked = false;
  std::string _spotlight, _pointAt;
};

}  // namespace Tamsel
