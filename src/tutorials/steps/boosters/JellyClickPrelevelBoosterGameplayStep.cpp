#include "tutorials/steps/boosters/JellyClickPrelevelBoosterGameplayStep.h"

#include "core/Constants.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void JellyClickPrelevelBoosterGameplayStep::Configure(const Attributes& attributes) {
  // The fireworks is not taken in hand: it waits on the board.
  _boosterName =
      BoosterOf(attributes, {Constants::PRE_LEVEL_BOOSTER_COLOR_PICKER, Constants::PRE_LEVEL_BOOSTER_BOMB});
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
