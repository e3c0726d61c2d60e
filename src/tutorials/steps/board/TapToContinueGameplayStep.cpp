/*
 * Shows a message over the level and completes on a tap on its backdrop. The spotlight, the arrow
 * and the fanfare are extras, set up before the fade. The backdrop is listened to only after the
 * fade, so an earlier tap does not complete the step.
 */
#include "tutorials/steps/board/TapToContinueGameplayStep.h"

#include "core/Constants.h"
#include "core/feedback/Feedback.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void TapToContinueGameplayStep::Configure(const Attributes& attributes) {
  _isNewItemUnlocked = attributes.Flag("newItem");
  _spotlight = attributes.Text("spotlight");
  _pointAt = attributes.Text("pointAt");
}

Task<> TapToContinueGameplayStep::ShowInLevel(bool animate) {
  constexpr Sorting kAboveLayer{SortingLayer::Tutorials, Constants::TUTORIAL_LAYER_START_INDEX + 1};
  if (!_spotlight.empty()) Lift(GameplayScreen().GetNode().At(_spotlight), kAboveLayer);
  if (!_pointAt.empty()) PointAtTarget();
  if (_isNewItemUnlocked) Feedback::Play(AudioName::NewItemUnlockSfx, VibrationName::ButtonPress);
  co_await Appear(animate);
  _backdropButton->SetInteractable(true);
  CompleteOn(_backdropButton->OnClick);
}

void TapToContinueGameplayStep::PointAtTarget() {
  // The arrow stays below its target: with the part's lower edge at 500 it starts at 464 and
  // bounces down to 444.
  constexpr float kGap = 36, kBounce = -20;
  // Both parts are optional in the template, and only a step with `pointAt` insists on them.
  if (!_pointer || !_callout)
    throw InvalidOperationError("A step that points needs a pointer and a callout.");
  const Rect target = ScreenPart(_pointAt);
  _pointer->PlayArrowJumpingAnimation({target.Center().x, target.min.y - kGap}, kBounce, true);
  PutAtHeight(*_callout, target.min.y);
}

}  // namespace Tamsel
