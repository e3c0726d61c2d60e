// The layers that one cell holds, and what they mean for dropping a piece and for completing a line.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "classic/rules/BoardItemData.h"
#include "platform/base/Geometry.h"
#include "platform/base/Grid.h"

namespace Tamsel::Classic {

/// Shares its layer records with the items that they describe. A copy has records of its own, so that trying
/// something out on it never touches the board.
class BoardCellState {
 public:
  explicit BoardCellState(Vec2Int coordinate) : Coordinate(coordinate) {}
  BoardCellState(const BoardCellState& other);
  BoardCellState(BoardCellState&&) = default;
  BoardCellState& operator=(const BoardCellState& other) { return *this = BoardCellState(other); }
  BoardCellState& operator=(BoardCellState&&) = default;

  bool IsPlaceable() const;
  bool IsMatchable() const;
  bool HasRegularLayer() const;
  bool HasLayerOfType(BoardItemType type) const;
  bool HasLayerCategoryOf(BoardItemCategory flags) const;
  bool HasLayerIndexOf(int layerIndex) const { return Layer(layerIndex) != nullptr; }

  /// Null when the cell holds nothing there.
  const BoardItemData* Layer(int layerIndex) const;
  BoardItemData* Layer(int layerIndex);
  const BoardItemData* GetTopBoardItem() const;

  /// Throws `InvalidOperationError` when the record's layer is taken.
  void AddLayerData(std::shared_ptr<BoardItemData> layer);
  void AddLayerData(const BoardItemData& layer) { AddLayerData(std::make_shared<BoardItemData>(layer)); }
  void RemoveLayerData(BoardItemType type);
  void SetAccessibility(bool isAccessible) { IsAccessible = isAccessible; }
  void Clear();

  Vec2Int Coordinate;
  /// False while a drill works its way through: the cell is then neither placeable nor matchable.
  bool IsAccessible = true;

 private:
  std::vector<std::shared_ptr<BoardItemData>> _layersData;
};

/// A whole board; a hole has no state.
using CellStateGrid = Grid<std::optional<BoardCellState>>;

/// Null for a hole and for a place outside the board.
const BoardCellState* StateAt(const CellStateGrid& board, Vec2Int cell);

}  // namespace Tamsel::Classic
