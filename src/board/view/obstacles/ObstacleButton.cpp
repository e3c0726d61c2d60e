/*
 * Plays a hit on the button: a jolt, with splinters if ropes came off, or the break when it is
 * removed.
 */
#include "board/view/obstacles/ObstacleButton.h"

#include "board/view/BoardEffects.h"
#include "core/feedback/Feedback.h"

namespace Tamsel {

Task<> ObstacleButton::Hit(ObstacleHit hit) {
  // Shedding comes first in the condition so that ropes fly off on the final hit too.
  if (ShedFastenings() && !hit.Removed) {
    BoardEffects::Spawn(Board(), "Splinters", GetNode());
    Feedback::Play(AudioName::ButtonRopeHit, VibrationName::ButtonPress);
  }
  if (hit.Removed) return BoxBreakingAnimation("ButtonBreak", AudioName::ButtonFinalHit);
  Jolt();
  return {};
}

}  // namespace Tamsel
