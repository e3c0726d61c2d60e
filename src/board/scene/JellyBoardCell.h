// One cell on the screen, and the container that is shown in it.
#pragma once

#include "board/view/items/JellyBoardItemsContainer.h"

namespace Tamsel {

class JellyBoardCell : public Component {
 public:
  Vec2Int Coordinates() const { return _coordinates; }
  void SetCoordinates(Vec2Int coordinates);

  /// Whether it takes pieces and booster taps. Tutorials restrict that; gravity ignores it.
  bool IsInteractable() const { return _isInteractable; }
  void ToggleCellPlaceability(bool isInteractable) { _isInteractable = isInteractable; }

  /// Lights the cell as part of the column under the dragged piece.
  void ToggleCellHighlight(bool isHighlighted, bool isLandingCell);

  /// Null when the cell is empty.
  JellyBoardItemsContainer* BoardItemsContainer() const { return _container.Get(); }
  /// Takes the container at once, and ends when it has landed.
  Task<> PlaceBoardItemContainer(JellyBoardItemsContainer& container);
  /// Forgets the container without touching it.
  void RemoveBoardItemContainer() { _container = nullptr; }

 private:
  Part<Node> _tile{this, "Tile"};
  Part<Node> _cellHighlight{this, "Highlight"};
  Part<Node> _landingMark{this, "Landing"};

  Vec2Int _coordinates{0};
  bool _isInteractable = true;
  Handle<JellyBoardItemsContainer> _container;
};

}  // namespace Tamsel
