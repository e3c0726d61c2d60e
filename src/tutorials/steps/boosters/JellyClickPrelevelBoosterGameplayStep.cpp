/*
 * Lights the button of one pre-level booster, points at it from below and completes on
 * OnPreBoosterClicked. Hide is the base version, so the highlight goes before the fade-out starts.
 */
#include "tutorials/steps/boosters/JellyClickPrelevelBoosterGameplayStep.h"

#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void JellyClickPrelevelBoosterGameplayStep::Configure(const Attributes& attributes) {
  // The fireworks is not taken in hand: it waits on the board.
  _booster = BoosterOf(attributes, [](Booster booster) {
    return booster == Booster::ColorPicker || booster == Booster::Bomb;
  });
}

Task<> JellyClickPrelevelBoosterGameplayStep::ShowInLevel(bool animate) {
  constexpr float kDrop = 130, kBounce = 44;
  GameplayScreen().TogglePreGameBoosterTutorialHighlight(_booster, true);
  UndoLater(GameplayScreen(), [this](JellyGameplayScreen& screen) {
    screen.TogglePreGameBoosterTutorialHighlight(_booster, false);
  });
  // With the button at a height of 500 the arrow starts at 370 and bounces up to 414, so it stops
  // short of the button's position.
  const Vec2 button = GameplayScreen().GetPreGameBoosterButtonPosition(_booster);
  _boosterPointer->PlayArrowJumpingAnimation(button - Vec2(0, kDrop), kBounce, true);
  CompleteOn(GameManager().OnPreBoosterClicked);
  return Appear(animate);
}

}  // namespace Tamsel
