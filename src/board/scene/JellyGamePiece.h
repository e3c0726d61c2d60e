// The piece in the player's hand.
#pragma once

#include "board/view/items/JellyBoardItemsContainer.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

class JellyGamePiece : public Component {
 public:
  void Initialize(JellyGameBoard& board, const BoardItemContainerState& state);

  const BoardItemContainerState& State() const { return _state; }
  JellyBoardItemsContainer& Container() const { return *_container; }

  /// Frames the piece in green or red, to tell whether the full column under it would take it.
  void SetHighlight(bool isPlaceable);
  void ToggleHighlight(bool isHighlighted);
  void FlashHighlight();

  /// Ends its entrance, its flash and its shake, so that none of them moves it any more.
  void StopAnimations();

 private:
  Part<Image> _highlightImage{this, "Highlight"};

  BoardItemContainerState _state;
  Handle<JellyBoardItemsContainer> _container;
  Tween _entrance;
  Tween _flash;
};

}  // namespace Tamsel
