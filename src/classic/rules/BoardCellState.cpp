/*
 * Answers what a cell allows by looking through an unsorted list of layer records. `AddLayerData`
 * keeps the layer indices unique, which lets `Layer` stop at the first hit, and the placing and
 * matching tests are built on that lookup. `StateAt` is the guarded way into a grid, where a place
 * may be a hole or lie outside.
 */
#include "classic/rules/BoardCellState.h"

#include <algorithm>
#include <utility>

#include "platform/base/Errors.h"

namespace Tamsel::Classic {

// Clones each record instead of sharing the pointer, so a hit counted on the copy leaves the
// source's `HitsLeft` alone.
BoardCellState::BoardCellState(const BoardCellState& other)
    : Coordinate(other.Coordinate), IsAccessible(other.IsAccessible) {
  for (const auto& layer : other._layersData) _layersData.push_back(std::make_shared<BoardItemData>(*layer));
}

bool BoardCellState::IsPlaceable() const {
  // The under layer is not asked, so an accessible cell with only Grass still takes a block.
  return IsAccessible && !HasLayerIndexOf(kMainLayer) && !HasLayerIndexOf(kCoverLayer);
}

bool BoardCellState::IsMatchable() const {
  const BoardItemData* main = Layer(kMainLayer);
  return IsAccessible && main && !main->IsBlockingMatch && !HasLayerIndexOf(kCoverLayer);
}

bool BoardCellState::HasRegularLayer() const {
  // Goes through `IsMatchable` first, so a Star under a Curtain does not count.
  return IsMatchable() && HasLayerCategoryOf(BoardItemCategory::Regular);
}

bool BoardCellState::HasLayerOfType(BoardItemType type) const {
  return std::ranges::any_of(_layersData, [&](const auto& layer) { return layer->Type == type; });
}

bool BoardCellState::HasLayerCategoryOf(BoardItemCategory flags) const {
  return std::ranges::any_of(_layersData, [&](const auto& layer) { return layer->HasCategory(flags); });
}

const BoardItemData* BoardCellState::Layer(int layerIndex) const {
  for (const auto& layer : _layersData) {
    if (layer->LayerIndex == layerIndex) return layer.get();
  }
  return nullptr;
}

BoardItemData* BoardCellState::Layer(int layerIndex) {
  // `as_const` selects the const overload; without it this method would call itself without end.
  return const_cast<BoardItemData*>(std::as_const(*this).Layer(layerIndex));
}

const BoardItemData* BoardCellState::GetTopBoardItem() const {
  const auto top = std::ranges::max_element(_layersData, {}, &BoardItemData::LayerIndex);
  return top == _layersData.end() ? nullptr : top->get();
}

void BoardCellState::AddLayerData(std::shared_ptr<BoardItemData> layer) {
  // Checked before the push, so a refused record leaves the cell unchanged.
  if (HasLayerIndexOf(layer->LayerIndex)) throw InvalidOperationError("You cannot add the same layer!");
  _layersData.push_back(std::move(layer));
}

void BoardCellState::RemoveLayerData(BoardItemType type) {
  const auto layer = std::ranges::find(_layersData, type, &BoardItemData::Type);
  if (layer != _layersData.end()) _layersData.erase(layer);
}

void BoardCellState::Clear() {
  _layersData.clear();
  IsAccessible = true;
}

const BoardCellState* StateAt(const CellStateGrid& board, Vec2Int cell) {
  return board.Contains(cell) && board[cell] ? &*board[cell] : nullptr;
}

}  // namespace Tamsel::Classic
