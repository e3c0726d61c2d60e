/*
 * Plays a hit on the cage: a shed fastening brings splinters and a latch sound, then the hit
 * either breaks the box or jolts it.
 */
#include "board/view/obstacles/ObstacleCage.h"

#include "board/view/BoardEffects.h"
#include "core/feedback/Feedback.h"

namespace Tamsel {

Task<> ObstacleCage::Hit(ObstacleHit hit) {
  if (ShedFastenings()) {
    BoardEffects::Spawn(Board(), "Splinters", GetNode());
    Feedback::Play(AudioName::CageLatchHit, VibrationName::ButtonPress);
  }
  if (hit.Removed) return BoxBreakingAnimation("CageBreak", AudioName::CageFinalHit);
  Jolt();
  return {};
}

}  // namespace Tamsel
