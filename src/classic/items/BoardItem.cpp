/*
 * Carries an item from its token through placement to its removal, and works out where it is
 * drawn. The drawing order is kept as a base sorting plus flags for override and raising, and
 * ApplySorting joins them after each change. The parent cells are a record that outlasts the stay
 * on the board, so the cells themselves are asked whether they still hold the item.
 */
#include "classic/items/BoardItem.h"

#include <algorithm>

#include "classic/board/BoardCell.h"
#include "core/Constants.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

void BoardItem::Initialize(ItemToken token, float cellSize, std::shared_ptr<SharedItemState> shared) {
  _token = std::move(token);
  _shared = std::move(shared);
  // Must be set before SetBoardItemSize, since an override that calls CoverFourCells reads it.
  _cellSize = cellSize;
  _boardItemData = std::make_shared<BoardItemData>(_token.MakeData(_shared->NextInstanceId++));
  _content->SetScale(cellSize / kDrawnCellSize);
  SetBoardItemSize(cellSize);
  SetCanvasSortingLayer(SortingLayerType::GamePiece);
  // Runs last, because the kinds read their data, token and content scale in it.
  OnInitialize();
}

ItemToken BoardItem::CurrentToken() const {
  ItemToken token = _token;
  // A mailbox reports the common stock of letters, not a count of its own.
  token.Hits = token.Type == BoardItemType::Mail ? _shared->MailsLeft : Data().HitsLeft;
  token.IsClosedOyster = token.Type == BoardItemType::Oyster && Data().IsBlockingMatch;
  return token;
}

bool BoardItem::IsOnBoard() const {
  return std::ranges::any_of(_parentCells, [this](const auto& cell) { return cell && cell->Holds(*this); });
}

void BoardItem::OnBoardItemPlaced() {
  _overridesSorting = true;
  SetCanvasSortingLayer(SortingLayerType::BoardPiece);

  // A block of a piece must not bring the piece's scale or anchors along.
  Node& node = GetNode();
  node.SetAnchor(Vec2(0.5f));
  node.SetScale(1);
  node.SetRotation(0);
  // Needs a parent cell by now: AnchorCell throws on an empty list.
  node.SetPosition(AnchorCell().GetNode().Position());
}

void BoardItem::LeaveCells(int hits) {
  for (const auto& cell : GetCellsToBeCleared(hits)) cell->RemoveBoardItem(*this);
}

void BoardItem::SetCanvasSortingLayer(SortingLayerType type) {
  using enum SortingLayerType;
  constexpr int kGamePieceOrder = 30;
  const bool inTutorial = type == TutorialBoardPiece || type == TutorialGamePiece;
  const bool onBoard = type == TutorialBoardPiece || type == BoardPiece;
  const int lowestOnBoard = inTutorial ? 0 : Constants::BOARDITEM_START_LAYER_INDEX;
  // With layer index 2, a board piece is drawn at the start index plus 2 and a tutorial board
  // piece at 2. Pieces that are not placed yet get 30 whatever their layer.
  _sorting = {inTutorial ? SortingLayer::Tutorials : SortingLayer::Default,
              onBoard ? lowestOnBoard + Data().LayerIndex : kGamePieceOrder};
  ApplySorting();
}

void BoardItem::ToggleCanvasOverrideSorting(bool toggle) {
  _overridesSorting = toggle;
  ApplySorting();
}

void BoardItem::SetRaised(bool raised) {
  _isRaised = raised;
  ApplySorting();
}

void BoardItem::ApplySorting() {
  // The raise is added here and not stored, so lowering the item restores its exact order.
  const Sorting sorting{_sorting.layer, _sorting.order + (_isRaised ? 1 : 0)};
  GetNode().SetSorting(_overridesSorting ? std::optional(sorting) : std::nullopt);
}

void BoardItem::SetBoardItemSize(float cellSize) { GetNode().SetSize(Vec2(cellSize)); }

void BoardItem::CoverFourCells() {
  constexpr float kOverlap = 2;
  // With cells of 100 the side is 202, and the pivot at a quarter lies at 50.5, about the middle
  // of the corner cell that serves as the anchor.
  GetNode().SetSize(Vec2(2 * _cellSize + kOverlap));
  GetNode().SetPivot(Vec2(0.25f));
}

float BoardItem::DirectionDegrees() const {
  const Vec2 direction(_token.Direction);
  // Direction (1, 0) gives 0 degrees and (0, 1) gives 90.
  return ToDegrees(std::atan2(direction.y, direction.x));
}

void BoardItem::QueueBurst(const BoardItemCollectingData& data, std::string burst, Vec2 position) {
  data.BoardAnimations->AddToBreakingVfx(
      {.Delay = data.Delay, .StartPos = position, .Burst = std::move(burst)});
}

Tween BoardItem::PopPulse(Node& node) {
  constexpr float kSwollenScale = 1.25f;
  node.SetScale(1);
  return Tweens::Scale(node, kSwollenScale, kPopPulseSeconds).SetEase(Ease::OutSine);
}

void BoardItem::Vanish() {
  MarkDestroyed();
  // The level-won bonus collects blocks where they lie.
  for (const auto& cell : _parentCells) {
    if (cell) cell->RemoveBoardItem(*this);
  }
  GetNode().Destroy();
}

}  // namespace Tamsel::Classic
