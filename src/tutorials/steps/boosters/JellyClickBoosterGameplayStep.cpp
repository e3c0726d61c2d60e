#include "tutorials/steps/boosters/JellyClickBoosterGameplayStep.h"

#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void JellyClickBoosterGameplayStep::Configure(const Attributes& attributes) {
  _boosterName = InGameBoosterOf(attributes);
}

Task<> JellyClickBoosterGameplayStep::ShowInLevel(bool animate) {
  constexpr float kRaise = 100, kBounce = 44;
  const Vec2 button = GameplayScreen().GetInGameBoosterButtonPosition(_boosterName);
  _boosterPointer->PlayArrowJumpingAnimation(button + Vec2(0, kRaise), kBounce, false);
  GameplayScreen().ToggleInGameBoosterTutorialHighlight(_boosterName, true);
  UndoLater(GameplayScreen(), [this](JellyGameplayScreen& screen) {
    screen.ToggleInGameBoosterTutorialHighlight(_boosterName, false);
  });
  DarkenBoard();
  CompleteOn(GameManager().OnBoosterClicked);
  return Appear(animate);
}

Task<> JellyClickBoosterGameplayStep::Hide(bool animate) {
  Release();
  // The booster is armed, and must not be spent before the next step has shown where.
  SetEnabledCellsByList({});
  return Disappear(animate);
}

}  // namespace Tamsel
