/*
 * Drives the overlay and two pointers of the level scene. Initialize must run first, since
 * ActivateColumnPointerAtIndex needs the board and the spawner, and it also puts the overlay in
 * front of the board. The fade and the bounce each keep their tween, so that a new call can stop
 * the running one.
 */
#include "play/level/GameplayTutorialUIHelper.h"

#include "platform/engine/tween/Tweens.h"
#include "play/screen/LevelSorting.h"

namespace Tamsel {

void GameplayTutorialUIHelper::Initialize(JellyGameBoard& board, JellySpawnerManager& spawner) {
  _gameBoard = board;
  _spawner = spawner;
  ChangeOverlayZ(true);
}

void GameplayTutorialUIHelper::SetTutorialOverlayActive(bool isActive) {
  constexpr float kOverlayAlpha = 0.7f, kFadeSeconds = 0.5f;
  _overlayFade.Kill();
  _overlayFade = Tweens::Fade(*_overlay, isActive ? kOverlayAlpha : 0, kFadeSeconds);
}

void GameplayTutorialUIHelper::ChangeOverlayZ(bool isTutorial) {
  _overlay->SetSorting(isTutorial ? LevelSorting::kOverlayOverBoard : LevelSorting::kOverlayBehindBoard);
}

void GameplayTutorialUIHelper::SetHighlighted(Node& item, bool highlight) {
  item.SetSorting(highlight ? std::optional(LevelSorting::kHighlightedItem) : std::nullopt);
}

void GameplayTutorialUIHelper::ActivateColumnPointerAtIndex(int targetColumnIndex) {
  // The horizontal position comes from the column's top cell and the vertical one from the
  // spawner; with 8 rows that cell has y 7.
  const Node& topCell = _gameBoard->Cell({targetColumnIndex, _gameBoard->BoardSize().y - 1}).GetNode();
  _targetColumnPointer->SetWorldPosition({topCell.WorldPosition().x, _spawner->GetNode().WorldPosition().y});
  _targetColumnPointer->SetActive(true);
}

void GameplayTutorialUIHelper::PlayTapHereAnimation(Vec2 position, float distance) {
  constexpr float kBounceSeconds = 0.7f;
  // Stopped before the pointer is placed, or the endless old bounce would keep moving it away from
  // `position`.
  _tapHereBounce.Kill();
  _tapHerePointer->SetActive(true);
  _tapHerePointer->SetWorldPosition(position);
  _tapHereBounce = Tweens::MoveWorldY(*_tapHerePointer, position.y + distance, kBounceSeconds)
                       .SetLoops(kForever, Loop::Yoyo);
}

void GameplayTutorialUIHelper::StopTapHereAnimation() {
  _tapHereBounce.Kill();
  _tapHerePointer->SetActive(false);
}

}  // namespace Tamsel
