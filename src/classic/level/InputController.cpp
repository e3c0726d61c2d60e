/*
 * Reads the current touch on each update and feeds two separate paths. Taps are counted while a
 * cancellation source is set, before the controls are even looked at. With the controls on, a held
 * piece takes the touch first, so a new one can be picked up only after the drop.
 */
#include "classic/level/InputController.h"

#include "platform/base/Runtime.h"
#include "platform/engine/scene/Stage.h"

namespace Tamsel::Classic {

void InputController::CancelOnDoubleTap(std::optional<CancellationSource> animation) {
  _animationCts = std::move(animation);
  _lastTapTime.reset();
}

void InputController::OnUpdate() {
  const auto touch = TouchInput::Current().GetTouch();
  if (!touch) return;
  if (_animationCts && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled))
    CountTap();
  if (!_isEnabled) return;
  if (_gamePiece) return Carry(*touch);
  if (touch->phase == TouchPhase::Began) PickUp(touch->position);
}

void InputController::CountTap() {
  constexpr double kDoubleTapSeconds = 0.4;
  const auto previous = std::exchange(_lastTapTime, GameTime());
  // A second tap 0.3 s after the first cancels; one after 0.4 s counts as a new first tap.
  if (previous && GameTime() - *previous < kDoubleTapSeconds) std::exchange(_animationCts, {})->Cancel();
}

void InputController::PickUp(Vec2 position) {
  const std::vector<Node*> hits = Stage::Current().HitTest(position);
  if (hits.empty() || hits.front()->Tag() != GamePiece::kGrabTag) return;
  _gamePiece = hits.front()->Parent()->Get<GamePiece>();
  _boardManager->StartGamePieceDrag(*_gamePiece);
  _gamePiece->GetNode().SetWorldPosition(position + kGrabOffset);
}

void InputController::Carry(const Touch& touch) {
  if (touch.phase == TouchPhase::Ended) {
    // The handle is emptied before the drop starts, so no later touch can carry this piece while
    // it is being placed.
    _boardManager->OnGamePieceDropped(std::exchange(_gamePiece, nullptr)).Detach();
  } else if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
    _gamePiece->GetNode().SetWorldPosition(touch.position + kGrabOffset);
    _boardManager->OnGamePieceDrag(*_gamePiece);
  }
}

}  // namespace Tamsel::Classic
