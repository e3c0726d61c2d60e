/*
 * Charges a drill block by block and then drives it along its line. The last hit sets a signal
 * that WindUp waits for. Collection does not remove the drill, because Bore still has to move it
 * and destroys it at the end.
 */
#include "classic/items/DrillBoardItem.h"

#include "classic/board/BoardCell.h"
#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

void DrillBoardItem::OnInitialize() {
  CoverBoardItem::OnInitialize();
  Content().SetRotation(DirectionDegrees());
  // Cancels the rotation of the content, so that the number stays upright.
  _counter->SetRotation(-DirectionDegrees());
}

Task<> DrillBoardItem::PerformCollection(BoardItemCollectingData /*data*/) {
  const bool emptied = TakeHit();
  Feedback::Play(AudioName::DrillCollectSfx, VibrationName::ButtonPress);
  _rig->Play("Tap");
  if (emptied) {
    AnnounceCollected();
    _emptied.Set();
  }
  return {};
}

Task<> DrillBoardItem::Bore(Cells cells) {
  constexpr float kSecondsPerCell = 0.2f, kTravelPerCell = 2 * kDrawnCellSize, kLeavingSpeed = 2;
  // The list must not be empty, as its last cell marks the goal. Five cells give 1200 units of
  // travel in one second.
  const auto count = static_cast<float>(cells.size());
  const Tween travel = Sequence(*this)
                           .Append(Tweens::MoveX(*_drillRect, kTravelPerCell * count, kSecondsPerCell * count)
                                       .SetEase(Ease::Linear))
                           .Join(Tweens::Fade(*_drillRect, 0, kSecondsPerCell * count).SetEase(Ease::InExpo));
  while (travel.IsPlaying() && !HasTipReached(cells.back()->CenterPosition())) co_await NextFrame();
  // Past the last cell, the rest of the travel runs at double speed.
  co_await travel.SetTimeScale(kLeavingSpeed);
  Vanish();
}

Task<> DrillBoardItem::WindUp() {
  co_await _emptied;
  Feedback::Play(AudioName::DrillActivationSfx);
  SetRaised(true);
  co_await _rig->PlayAsync("Drill_start");
  _drillParticles->SetActive(true);
  _rig->Play("Drill_loop2");
}

bool DrillBoardItem::HasTipReached(Vec2 worldPosition) const {
  // Measures only along the direction, so a sideways offset does not matter. Zero means that the
  // tip is level with the position.
  return glm::dot(_drillTip->WorldPosition() - worldPosition, Vec2(Direction())) >= 0;
}

}  // namespace Tamsel::Classic
