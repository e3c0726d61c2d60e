/*
 * Dresses an ordinary jelly block in a rainbow look and fires it through that block's own merge
 * animation.
 */
#include "board/view/boosters/BoosterColorPicker.h"

#include "board/view/BoardEffects.h"
#include "core/feedback/Feedback.h"

namespace Tamsel {

void BoosterColorPicker::OnSelected() {
  using enum JellyPosition;
  const JellyVisualData rainbow{.Body = "board/jelly/rainbow", .FaceSkeletonAsset = "board/jelly/Face"};
  // All four quarters are occupied, so the jelly fills the whole block.
  _jelly->Initialize(Board(), {.OccupiedPositions = {BottomLeft, BottomRight, TopLeft, TopRight}}, rainbow);
  Feedback::Play(AudioName::RainbowPreGameBoosterSelected, VibrationName::ButtonPress);
}

Task<> BoosterColorPicker::CollectAnimation(BoosterFiring firing) {
  _glitter->SetActive(false);
  // The burst and its sound wait for the merge to end.
  co_await _jelly->CollectJelly(firing.MatchDirection, /*showMergeAnimation=*/true);
  BoardEffects::Spawn(Board(), "RainbowBurst", GetNode());
  Feedback::Play(AudioName::RainbowPreGameBoosterUsed, VibrationName::ButtonPress);
}

}  // namespace Tamsel
