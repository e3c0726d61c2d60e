/*
 * Reads the current touch at each update and decides at its start what it is for: an armed booster
 * takes it whole, a tap on fireworks sets them off, and otherwise it drags the piece in hand.
 * Requests go to the board manager, and nothing is sent while the controls are closed.
 */
#include "play/level/JellyInputController.h"

#include <algorithm>

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/scene/Stage.h"
#include "play/service/BaseGameplaySystem.h"

namespace Tamsel {

namespace {
bool IsOnUi(Vec2 position) { return !Stage::Current().HitTest(position).empty(); }

bool IsOnShuffleButton(Vec2 position) {
  return std::ranges::any_of(Stage::Current().HitTest(position),
                             [](const Node* hit) { return hit->Tag() == "Button"; });
}
}  // namespace

void JellyInputController::Initialize(JellyBoardManager& boardManager, JellyGameBoard& board) {
  _jellyBoardManager = boardManager;
  _gameBoard = board;
}

void JellyInputController::SetInGameBooster(std::optional<Booster> booster, std::function<void()> disarm) {
  _currentActiveBooster = booster;
  _disarm = std::move(disarm);
}

void JellyInputController::OnUpdate() {
  const auto touch = TouchInput::Current().GetTouch();
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) {
    // Reset at each new touch, so a drag cut short by closed controls cannot carry over into the
    // next one.
    _dragging = false;
    // Recorded even while the controls are closed. It outlasts the disarming, so the same touch
    // cannot press a booster button as it lifts.
    _touchSpent = _currentActiveBooster.has_value();
    if (_controlsEnabled) _touchSpent ? AimBooster(touch->position) : BeginTouch(touch->position);
  } else if (_dragging && _controlsEnabled) {
    ContinueDrag(*touch);
  }
}

void JellyInputController::BeginTouch(Vec2 position) {
  if (IsOnUi(position)) return;
  JellyBoardCell* cell = InteractableCellAt(position);
  if (cell && _gameBoard->HoldsFireworks(cell->Coordinates())) {
    return _jellyBoardManager->OnFireworksBoosterActivated(cell).Detach();
  }
  // A touch that begins with dragging off never becomes a drag, even if dragging is allowed before
  // it ends.
  _dragging = _dragEnabled;
  if (_dragging) _jellyBoardManager->StartGamePieceDrag();
}

void JellyInputController::ContinueDrag(const Touch& touch) {
  if (touch.phase == TouchPhase::Ended)
    return _jellyBoardManager->OnGamePieceDropped(touch.position).Detach();
  if (touch.phase == TouchPhase::Canceled) return _jellyBoardManager->CancelGamePieceDrag();
  _jellyBoardManager->OnGamePieceDrag(touch.position);
}

// The shuffle needs a hit on a node tagged "Button", the others an interactable cell. A miss
// disarms the booster as a use does, except during a tutorial, where it stays armed for another
// try.
void JellyInputController::AimBooster(Vec2 position) {
  const bool isShuffle = _currentActiveBooster == Booster::Shuffle;
  JellyBoardCell* cell = isShuffle ? nullptr : InteractableCellAt(position);
  if (isShuffle ? IsOnShuffleButton(position) : cell != nullptr) {
    _jellyBoardManager->OnBoosterActivated(*_currentActiveBooster, cell).Detach();
  } else if (GetSystem<BaseGameplaySystem>().TutorialsHandler().IsTutorialInProgress()) {
    return;
  }
  // A copy, because disarming replaces the callback.
  if (const auto disarm = _disarm) disarm();
}

JellyBoardCell* JellyInputController::InteractableCellAt(Vec2 position) const {
  JellyBoardCell* cell = _gameBoard->FindCellAt(position);
  return cell && cell->IsInteractable() ? cell : nullptr;
}

}  // namespace Tamsel
