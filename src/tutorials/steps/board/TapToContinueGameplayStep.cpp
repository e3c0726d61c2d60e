#include "tutorials/steps/board/TapToContinueGameplayStep.h"

#include "core/Constants.h"
#include "core/feedback/Feedback.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void TapToContinueGameplayStep::Configure(const Attributes& attributes) {
  _isNewItemUnlocked = attributes.Flag("newItem");
  _spotlight = attributes.Text("spotlight");
}

Task<> TapToContinueGameplayStep::ShowInLevel(bool animate) {
  constexpr Sorting kAboveLayer{SortingLayer::Tutorials, Constants::TUTORIAL_LAYER_START_INDEX + 1};
  if (!_spotlight.empty()) Lift(GameplayScreen().GetNode().At(_spotlight), kAboveLayer);
  if (_isNewItemUnlocked) Feedback::Play(AudioName::NewItemUnlockSfx, VibrationName::ButtonPress);
  co_await Appear(animate);
  _backdropButton->SetInteractable(true);
  CompleteOn(_backdropButton->OnClick);
}

}  // namespace Tamsel
