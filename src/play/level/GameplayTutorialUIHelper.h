// The level scene's dark overlay and pointers, for tutorials and for an armed booster.
#pragma once

#include "board/scene/JellyGameBoard.h"
#include "board/scene/JellySpawnerManager.h"

namespace Tamsel {

class GameplayTutorialUIHelper : public Component {
 public:
  void Initialize(JellyGameBoard& board, JellySpawnerManager& spawner);

  void SetTutorialOverlayActive(bool isActive);
  /// In front of the board for a tutorial, as it is at first; otherwise behind it.
  void ChangeOverlayZ(bool isTutorial);
  /// Draws a board item in front of the overlay. The boosters' tools always are.
  static void SetHighlighted(Node& item, bool highlight);

  void ActivateColumnPointerAtIndex(int targetColumnIndex);
  void DeactivateColumnPointer() { _targetColumnPointer->SetActive(false); }

  /// The pointer bounces between a world position and `distance` above it.
  void PlayTapHereAnimation(Vec2 position, float distance);
  void StopTapHereAnimation();

 private:
  Part<Node> _overlay{this, "Overlay"};
  Part<Node> _targetColumnPointer{this, "ColumnPointer"};
  Part<Node> _tapHerePointer{this, "TapHerePointer"};
  Handle<JellyGameBoard> _gameBoard;
  Handle<JellySpawnerManager> _spawner;
  Tween _tapHereBounce;
  Tween _overlayFade;
};

}  // namespace Tamsel
