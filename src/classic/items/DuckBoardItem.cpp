/*
 * Lets a duck's eyes follow the finger, drops it to a lower resting place after a move, and sends
 * it to its goal when it is collected. A fall frees the old cell before the animation and takes
 * the new one after it, then asks for another pass by returning true.
 */
#include "classic/items/DuckBoardItem.h"

#include <algorithm>

#include "classic/board/GameBoard.h"
#include "classic/rules/BoardQueries.h"
#include "platform/base/Runtime.h"
#include "platform/engine/input/TouchInput.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

void DuckBoardItem::OnUpdate() {
  constexpr float kMaxGaze = 4, kFollowRate = 10, kLookAheadSeconds = 0.2f;
  const auto& touch = TouchInput::Current().GetTouch();
  if (!touch) return;
  Tweens::Kill(*_pupils);
  const Vec2 toFinger = _pupils->Parent()->ToLocal(touch->position);
  // A finger 30 units away moves the pupils 4 units, one 3 units away moves them 3.
  const Vec2 gaze = Normalized(toFinger) * std::min(glm::length(toFinger), kMaxGaze);
  // At 60 frames a second each step covers a sixth of the remaining way. The cap keeps a long
  // frame from overshooting.
  _pupils->SetPosition(Lerp(_pupils->Position(), gaze, std::min(DeltaTime() * kFollowRate, 1.f)));
  if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
    Tweens::Move(*_pupils, Vec2(0), kLookAheadSeconds).SetIdle();
}

Task<bool> DuckBoardItem::OnEndOfMove(EndOfMoveData data) {
  constexpr float kFallSeconds = 0.5f;
  const auto landing = GetDuckLanding(data.Board->BoardCellsState(), AnchorCell().Coordinates());
  if (!landing) co_return false;

  const Handle<BoardCell> target = data.Board->Cell(*landing);
  LeaveCells(1);
  // The old cell would otherwise stay first in the list and go on being the anchor.
  RemoveParentCell(AnchorCell());
  _rig->Play("Drop");
  co_await Tweens::Move(GetNode(), target->GetNode().Position(), kFallSeconds).SetEase(Ease::InSine);
  target->PlaceBoardItem(*this);
  co_return true;
}

Task<> DuckBoardItem::PerformCollection(BoardItemCollectingData data) {
  constexpr float kRestSeconds = 0.5f;
  co_await Delay(kRestSeconds);
  co_await _rig->PlayAsync("Fall_To_Fly");
  _rig->Play("Fly");
  const Task<> ringSinking = _swimRing->PlayAsync("Sink");
  SetRaised(true);

  const Handle<Node> goal = data.BoardAnimations->GetTargetTransform(BoardItemType::Duck);
  // Without a goal to fly to, the duck shrinks where it is while its ring sinks.
  if (goal) {
    co_await FlyTo(goal->WorldPosition());
  } else {
    co_await WhenAll(
        {ringSinking, Tweens::Scale(*_duckTransform, 0, _swimRing->Duration("Sink")).SetEase(Ease::InBack)});
  }
  // Asked again, since the goal may have gone during the flight.
  if (goal) {
    BoardAnimations::PunchTarget(*goal);
    data.BoardAnimations->ShowParticleEffect(*goal);
  }
  AnnounceCollected();
  Vanish();
}

Tween DuckBoardItem::FlyTo(Vec2 goal) const {
  constexpr float kNearScale = 2, kScaleSeconds = 0.5f, kTakeOffSeconds = 0.2f, kFlySeconds = 1;
  // Grows until 0.5 seconds and shrinks until 1, while the flight runs from 0.2 to 1.2, so the
  // whole sequence takes 1.2 seconds.
  return Sequence(*this)
      .Append(Tweens::Scale(*_duckTransform, kNearScale, kScaleSeconds).SetEase(Ease::OutSine))
      .Append(Tweens::Scale(*_duckTransform, 1, kScaleSeconds).SetEase(Ease::InSine))
      .Insert(kTakeOffSeconds, Tweens::MoveWorld(*_duckTransform, goal, kFlySeconds).SetEase(Ease::InBack));
}

}  // namespace Tamsel::Classic
