/*
 * Settles a move in passes. Each pass asks the rules which items the full lines hit, starts all
 * their collections together and waits for them before it looks again, since what they leave
 * behind may fill new lines. Cleared regular blocks are spent on charging covers, a finished drill
 * feeds its own hits back into the same handling, and cleared stars are sent to new cells. When no
 * line is left, the end-of-move items act, and a change by them starts the passes again.
 */
#include "classic/board/BoardItemsCollector.h"

#include <algorithm>

#include "classic/items/DrillBoardItem.h"
#include "classic/items/OysterBoardItem.h"
#include "classic/rules/HitRules.h"
#include "core/feedback/Feedback.h"

namespace Tamsel::Classic {

namespace {

constexpr float kDelayPerCell = 0.1f;

// The larger of the two axis distances counts, so the collections spread in square rings: an item
// 3 across and 1 up from the centre waits 3 * 0.1 = 0.3.
float DelayOf(const BoardItem& item, Vec2Int centre) {
  const Vec2Int distance = glm::abs(item.AnchorCell().Coordinates() - centre);
  return kDelayPerCell * static_cast<float>(std::max(distance.x, distance.y));
}

}  // namespace

BoardItemsCollector::BoardItemsCollector(const Object& owner, GameBoard& gameBoard,
                                         BoardAnimations& boardAnimation, Handle<IComboDisplay> comboDisplay)
    : PartOf(owner),
      _gameBoard(gameBoard),
      _boardAnimation(boardAnimation),
      _comboDisplay(std::move(comboDisplay)) {
  // Stars whose flights are cancelled never land, so their reserved cells are given up too.
  _boardClearing = gameBoard.OnClearing.Subscribe([this] {
    _starTargets.clear();
    if (_boardAnimation) _boardAnimation->CancelFlights();
  });
}

Task<> BoardItemsCollector::StartCollectionLogic(int movesLeft) {
  co_await PreformBoardItemsCollection();
  if (co_await HandleEndOfMoveDependentLayers(movesLeft)) co_await PreformBoardItemsCollection();
}

Task<> BoardItemsCollector::PreformBoardItemsCollection() {
  for (HitMap hits = GetBoardItemsToBeCollected(); !hits.empty(); hits = GetBoardItemsToBeCollected()) {
    // The lines break outward from the item that was placed last.
    const BoardCell* centre = &hits.front().item->AnchorCell();
    for (const Hit& hit : hits) {
      const BoardCell& cell = hit.item->AnchorCell();
      // On a tie the later hit wins: placement times 4, 7 and 7 make the third item the centre.
      if (cell.LastTimeOfPlacement() >= centre->LastTimeOfPlacement()) centre = &cell;
    }
    co_await HandleBoardItemsCollection(hits, centre->Coordinates(), Cause::Lines);
  }
}

BoardItemsCollector::HitMap BoardItemsCollector::GetBoardItemsToBeCollected() const {
  // States and items are read from the same board with no wait between them, so each id is
  // expected among the items; the search result is used without a check.
  const CellStateGrid states = _gameBoard->BoardCellsState();
  const auto items = _gameBoard->PlacedBoardItems();
  HitMap hits;
  for (const auto [id, count] : GetItemHits(states, BoardMatchChecker::GetMatchData(states)))
    hits.push_back(
        {*std::ranges::find(items, id, [](const auto& item) { return item->Data().InstanceId; }), count});
  return hits;
}

// Not a coroutine: the loop runs through before the function returns, so all hit items have been
// told to leave their cells when the covers are charged and the states for the stars are read.
Task<> BoardItemsCollector::HandleBoardItemsCollection(HitMap hits, Vec2Int centre, Cause cause) {
  Feedback::ResetPitch();
  int regularBlocks = 0, stars = 0, supernovas = 0;
  std::vector<Task<>> tasks;
  for (const auto& [item, count] : hits) {
    regularBlocks += item->Data().HasCategory(BoardItemCategory::Regular);
    stars += item->Data().Type == BoardItemType::Star;
    supernovas += item->Data().Type == BoardItemType::Supernova;
    const BoardItemCollectingData data{
        .BoardAnimations = _boardAnimation, .Delay = DelayOf(*item, centre), .Hits = count};
    tasks.push_back(StartCollection(*item, data, cause));
  }
  for (const Task<>& charge : ChargeCovers(regularBlocks)) tasks.push_back(charge);
  // One star and one supernova cleared together make 2, so the number of target cells doubles to
  // 4.
  tasks.push_back(
      StarsCollectionSequence(stars, supernovas, _gameBoard->BoardCellsState(), stars + supernovas > 1));
  _boardAnimation->ShowTheBreakingVfx().Detach();
  return WhenAll(std::move(tasks));
}

Task<> BoardItemsCollector::StartCollection(BoardItem& item, const BoardItemCollectingData& data,
                                            Cause cause) {
  if (auto* oyster = dynamic_cast<OysterBoardItem*>(&item); oyster && cause == Cause::Drill) oyster->Open();
  item.LeaveCells(data.Hits);
  const bool isVase = item.Data().Type == BoardItemType::GrassVase;
  return isVase ? GrassVaseCollectionSequence(item, data) : item.CollectBoardItem(data);
}

std::vector<Task<>> BoardItemsCollector::ChargeCovers(int regularBlocks) {
  std::vector<CoverBoardItem*> covers;
  for (const auto& item : _gameBoard->PlacedBoardItems()) {
    if (auto* cover = dynamic_cast<CoverBoardItem*>(item.Get())) covers.push_back(cover);
  }
  // Covers of equal order keep the board order of PlacedBoardItems, so the charging sequence is
  // repeatable.
  std::ranges::stable_sort(covers, {}, &CoverBoardItem::CollectionOrder);

  std::vector<Task<>> tasks;
  for (CoverBoardItem* cover : covers) {
    if (regularBlocks <= 0) break;
    // With 5 blocks and covers that need 3 and 4 hits, the first takes 3, the second the remaining
    // 2, and later covers get nothing.
    const int hits = std::min(cover->HitsToCharge(), regularBlocks);
    regularBlocks -= hits;
    // Asked before the next call, which already registers these hits with the cover.
    const bool finishes = cover->IsReadyForCollection(hits);
    tasks.push_back(CollectionActivatedCollectionSequence(*cover, hits));
    if (auto* drill = dynamic_cast<DrillBoardItem*>(cover); drill && finishes)
      tasks.push_back(CollectorCollectionSequence(drill));
  }
  return tasks;
}

Task<bool> BoardItemsCollector::HandleEndOfMoveDependentLayers(int movesLeft) {
  bool changed = false;
  for (const auto& item : _gameBoard->PlacedBoardItems()) {
    auto* actor = dynamic_cast<IEndOfMoveDependentBoardItem*>(item.Get());
    // An item under a cover does not act.
    if (!actor || item->AnchorCell().State()->HasLayerIndexOf(kCoverLayer)) continue;
    // The actors take turns, and each is awaited even when an earlier one has already reported a
    // change.
    changed |= co_await actor->OnEndOfMove({.Board = _gameBoard, .MovesLeft = movesLeft});
  }
  co_return changed;
}

}  // namespace Tamsel::Classic
