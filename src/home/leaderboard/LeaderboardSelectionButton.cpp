/*
 * Shows selection through a button's alpha and its readiness for taps.
 */
#include "home/leaderboard/LeaderboardSelectionButton.h"

#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

void LeaderboardSelectionButton::SetSelection(bool isSelected) {
  constexpr float kUnselectedAlpha = 0.35f, kFadeSeconds = 0.1f;
  _button->SetInteractable(!isSelected);
  // Stops the earlier fade, or two would drive one alpha.
  _fade.Kill();
  _fade = Tweens::Fade(*_buttonImage, isSelected ? 1 : kUnselectedAlpha, kFadeSeconds);
}

}  // namespace Ostrel
