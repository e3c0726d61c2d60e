#include "tutorials/steps/boosters/JellyClickPrelevelBoosterGameplayStep.h"

#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void JellyClickPrelevelBoosterGameplayStep::Configure(const Attributes& attributes) {
  _boosterName = attributes.RequiredText("booster");
}

Task<> JellyClickPrelevelBoosterGameplayStep::ShowInLevel(bool animate) {
  constexpr float kDrop = 130, kBounce = 44;
  GameplayScreen().TogglePreGameBoosterTutorialHighlight(_boosterName, true);
  UndoLater(GameplayScreen(), [this](JellyGameplayScreen& screen) {
    screen.TogglePreGameBoosterTutorialHighlight(_boosterName, false);
  });
  const Vec2 button = GameplayScreen().GetPreGameBoosterButtonPosition(_boosterName);
  _boosterPointer->PlayArrowJumpingAnimation(button - Vec2(0, kDrop), kBounce, true);
  CompleteOn(GameManager().OnPreBoosterClicked);
  return Appear(animate);
}

}  // namespace Tamsel
