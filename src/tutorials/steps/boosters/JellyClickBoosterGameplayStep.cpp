/*
 * Lights one in-game booster button, points an arrow at it from above and completes on
 * OnBoosterClicked. Hide differs from the base version in that it closes the board between the
 * undoing and the fade-out.
 */
#include "tutorials/steps/boosters/JellyClickBoosterGameplayStep.h"

#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void JellyClickBoosterGameplayStep::Configure(const Attributes& attributes) {
  _booster = BoosterOf(attributes, IsInGame);
}

Task<> JellyClickBoosterGameplayStep::ShowInLevel(bool animate) {
  constexpr float kRaise = 100, kBounce = 44;
  const Vec2 button = GameplayScreen().GetInGameBoosterButtonPosition(_booster);
  _boosterPointer->PlayArrowJumpingAnimation(button + Vec2(0, kRaise), kBounce, false);
  GameplayScreen().ToggleInGameBoosterTutorialHighlight(_booster, true);
  UndoLater(GameplayScreen(), [this](JellyGameplayScreen& screen) {
    screen.ToggleInGameBoosterTutorialHighlight(_booster, false);
  });
  DarkenBoard();
  CompleteOn(GameManager().OnBoosterClicked);
  return Appear(animate);
}

Task<> JellyClickBoosterGameplayStep::Hide(bool animate) {
  // Has to come before the cells are closed, since Release would otherwise open them again at
  // once. Their undo now waits for the Release that follows when the faded layer is deactivated.
  Release();
  // The booster is armed, and must not be spent before the next step has shown where.
  SetEnabledCellsByList({});
  return Disappear(animate);
}

}  // namespace Tamsel
