/*
 * Keeps one cell's items in step with the rules' view of it. Placing an item enters its data in
 * the cell state, links the item back to the cell and sorts the list by layer; removing undoes the
 * list and state entries. A hole has no state, so it refuses items and ignores accessibility.
 * Highlights go to the preview of a placeable cell or to the top item of a matchable one.
 */
#include "classic/board/BoardCell.h"

#include <fmt/core.h>
#include <algorithm>

#include "classic/board/BoardCellBoarder.h"
#include "platform/base/Runtime.h"

namespace Tamsel::Classic {

void BoardCell::Initialize(Vec2Int coordinates, bool isActive, LevelDifficulty difficulty, Node& holder,
                           BoardItemFactory factory) {
  _coordinates = coordinates;
  _placedBoardItemsHolder = holder;
  _factory = std::move(factory);
  if (isActive) _state.emplace(coordinates);

  GetNode().SetName(fmt::format("[{0}, {1}]", coordinates.x, coordinates.y));
  _cellContent->SetActive(isActive);
  // The content is drawn for a cell of kDrawnCellSize and scaled to the width the node already
  // has.
  _cellContent->SetScale(GetNode().Size().x / BoardItem::kDrawnCellSize);
  _cellImage->SetSprite(SkinSprite(difficulty, "cell"));
}

void BoardCell::SetAccessibility(bool isAccessible) {
  if (_state) _state->SetAccessibility(isAccessible);
}

bool BoardCell::Holds(const BoardItem& item) const {
  return std::ranges::any_of(_boardItems, [&](const auto& held) { return held.Get() == &item; });
}

BoardItem& BoardCell::GetMatchableBoardItem() const {
  if (!_state || !_state->IsMatchable())
    throw InvalidOperationError("This cell doesn't have a matchable board item");
  return *_boardItems.back();
}

bool BoardCell::PlaceBoardItem(BoardItem& item) {
  if (!SetSharedBoardItem(item)) {
    // The caller's reference is of no use after a refusal, so the result has to be checked before
    // the item is touched again.
    item.GetNode().Destroy();
    return false;
  }
  _lastTimeOfPlacement = GameTime();
  item.GetNode().SetParent(*_placedBoardItemsHolder, Node::Keep::LocalPlacement);
  item.OnBoardItemPlaced();
  return true;
}

BoardItem* BoardCell::PlaceBoardItem(std::string_view token) {
  return token.empty() ? nullptr : PlaceBoardItem(ItemToken::Parse(token));
}

BoardItem* BoardCell::PlaceBoardItem(const ItemToken& token) {
  if (!IsActive()) return nullptr;
  BoardItem& item = _factory->Create(token, *_placedBoardItemsHolder, GetNode().Size().x);
  return PlaceBoardItem(item) ? &item : nullptr;
}

bool BoardCell::SetSharedBoardItem(BoardItem& item) {
  if (!IsActive()) return false;
  if (_state->HasLayerIndexOf(item.Data().LayerIndex)) {
    EngineLog().Error("Can't place the same layer index in one cell");
    return false;
  }
  _state->AddLayerData(item.SharedData());
  item.AddParentCell(this);
  _boardItems.emplace_back(item);
  // Keeps the highest layer at the back, where GetMatchableBoardItem looks for it.
  std::ranges::sort(_boardItems, {}, [](const auto& held) { return held->Data().LayerIndex; });
  return true;
}

void BoardCell::RemoveBoardItem(const BoardItem& item) {
  // The state is touched only if the item was held here, which also keeps a hole's missing state
  // from being read.
  if (std::erase_if(_boardItems, [&](const auto& held) { return held.Get() == &item; }) > 0)
    _state->RemoveLayerData(item.Data().Type);
}

void BoardCell::ResetCellData() {
  _boardItems.clear();
  // Has to come before the highlight is reset: a state that still counted as matchable would send
  // SetCellHighlight to the top of an empty list.
  if (_state) _state->Clear();
  SetCellHighlight({});
}

void BoardCell::SetCellHighlight(const CellHighlightData& data) {
  const bool isMatchable = _state && _state->IsMatchable();
  const bool isPlaceable = _state && _state->IsPlaceable();
  _currentCellHighlightType = isMatchable || isPlaceable ? data.HighlightType : CellHighlightType::None;
  // A cell that is matchable but not placeable records the type and passes the highlight to its
  // item, while its preview stays off.
  ShowPreview(isPlaceable ? data.HighlightType : CellHighlightType::None);
  if (!isMatchable) return;
  if (auto* item = dynamic_cast<IHighlightableBoardItem*>(&GetMatchableBoardItem()))
    item->ToggleHighlight(data);
}

void BoardCell::ShowPreview(CellHighlightType type) {
  // Indexed by the value of CellHighlightType, so the order must follow the enum. A value beyond 3
  // makes at() throw.
  constexpr std::array<std::string_view, 4> kLooks{"", "Shadow", "UnmatchedBlock", "MatchedBlock"};
  for (Node* look : _preview->Children())
    look->SetActive(look->Name() == kLooks.at(static_cast<size_t>(type)));
}

void BoardCell::ToggleTutorialCanvasSortingLayerName(bool toggle) {
  _preview->SetSorting(
      Sorting{toggle ? SortingLayer::Tutorials : SortingLayer::Default, _preview->GetSorting()->order});
}

}  // namespace Tamsel::Classic
