// One cell of the classic board: the items that lie in it, and its preview of a drop.
#pragma once

#include "board/level/LevelDifficulty.h"
#include "classic/items/BoardItemFactory.h"
#include "classic/items/IHighlightableBoardItem.h"
#include "classic/rules/BoardCellState.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel::Classic {

class BoardCell : public Component {
 public:
  /// The node has its size and place already. `holder`, the parent of all placed items, shares its space.
  void Initialize(Vec2Int coordinates, bool isActive, LevelDifficulty difficulty, Node& holder,
                  BoardItemFactory factory);

  Vec2Int Coordinates() const { return _coordinates; }
  /// False for a hole.
  bool IsActive() const { return _state.has_value(); }
  /// None for a hole.
  const std::optional<BoardCellState>& State() const { return _state; }
  void SetAccessibility(bool isAccessible);
  Vec2 CenterPosition() const { return GetNode().WorldPosition(); }

  /// The lowest layer first.
  const std::vector<Handle<BoardItem>>& BoardItems() const { return _boardItems; }
  bool Holds(const BoardItem& item) const;
  /// The top item. Throws `InvalidOperationError` unless the cell is matchable.
  BoardItem& GetMatchableBoardItem() const;
  /// In game time.
  double LastTimeOfPlacement() const { return _lastTimeOfPlacement; }

  /// Moves the item here. A hole refuses it, and so does a cell whose layer is taken; it is then destroyed.
  bool PlaceBoardItem(BoardItem& item);
  /// Makes an item and places it. Null when it is refused or the token is empty.
  BoardItem* PlaceBoardItem(std::string_view token);
  BoardItem* PlaceBoardItem(const ItemToken& token);
  /// Adds an item that is anchored in another cell.
  bool SetSharedBoardItem(BoardItem& item);
  void RemoveBoardItem(const BoardItem& item);
  /// Forgets the items without destroying them.
  void ResetCellData();

  void SetCellHighlight(const CellHighlightData& data);
  CellHighlightType CurrentCellHighlightType() const { return _currentCellHighlightType; }

  // For tutorials.

  /// Off, the cell is no longer found under a piece.
  void ToggleCellRaycastTarget(bool toggle) { _isRaycastTarget = toggle; }
  bool IsRaycastTarget() const { return _isRaycastTarget; }
  void ToggleGreenIndicatorBase(bool toggle) { _greenIndicator->SetActive(toggle); }
  void ToggleTutorialCanvasSortingLayerName(bool toggle);

 private:
  void ShowPreview(CellHighlightType type);

  Part<Node> _cellContent{this, "Content"};
  Part<Image> _cellImage{this, "Floor"};
  Part<Node> _greenIndicator{this, "GreenIndicator"};
  Part<Node> _preview{this, "Preview"};

  Vec2Int _coordinates{0};
  std::optional<BoardCellState> _state;
  std::vector<Handle<BoardItem>> _boardItems;
  Handle<Node> _placedBoardItemsHolder;
  std::optional<BoardItemFactory> _factory;
  double _lastTimeOfPlacement = 0;
  CellHighlightType _currentCellHighlightType = CellHighlightType::None;
  bool _isRaycastTarget = true;
};

}  // namespace Tamsel::Classic
