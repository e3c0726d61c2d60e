// The collections that are more than a hit: charged covers, drills, vases and stars.
#include <algorithm>

#include "classic/board/BoardItemsCollector.h"
#include "classic/items/BlockBoardItem.h"
#include "classic/items/DrillBoardItem.h"
#include "classic/items/GrassBoardItem.h"
#include "core/feedback/Feedback.h"

namespace Tamsel::Classic {

namespace {

using StarTarget = StarAnimations::SplitedStarAnimationData;

// Tries the origin and its eight neighbours. Places off the board, holes, cells with a taken under
// layer and cells with mail are passed over.
void SpreadGrass(const GameBoard& board, const BoardCell& origin) {
  constexpr Vec2Int kOffsets[] = {{0, 0}, {1, 0},   {-1, 0}, {0, 1}, {0, -1},
                                  {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  for (const Vec2Int offset : kOffsets) {
    const Vec2Int at = origin.Coordinates() + offset;
    if (!board.IsCoordinatesInsideBoardCells(at)) continue;
    BoardCell& cell = board.Cell(at);
    const auto& state = cell.State();
    if (!state || state->HasLayerIndexOf(kUnderLayer) || state->HasLayerOfType(BoardItemType::Mail)) continue;
    // The result is used without a null test, so a hole or a taken under layer must have been
    // ruled out before.
    cell.PlaceBoardItem("grass")
        ->GetNode()
        .Get<GrassBoardItem>()
        .PlayCreateAnimation(origin.CenterPosition())
        .Detach();
  }
}

/// Gives the animation of what the star has become.
Task<> LandStar(const GameBoard& board, const StarTarget& target) {
  Feedback::Play(AudioName::StarLandedSfx, VibrationName::StarLanded);
  BoardItem* item = board.Cell(target.Coords).PlaceBoardItem(target.IsSupernova ? "star" : "block");
  // A star, or a null from a refused placement, fails the cast and yields an empty task, so the
  // caller can wait for the result in any case.
  auto* block = dynamic_cast<BlockBoardItem*>(item);
  return block ? block->PlayCreateAnimation() : Task<>();
}

}  // namespace

Task<> BoardItemsCollector::CollectionActivatedCollectionSequence(CoverBoardItem& cover, int hits) {
  // Done at once, before the first charge is sent, so the cover knows of the hits while they are
  // still in the air.
  cover.LeaveCells(hits);
  cover.ExpectHits(hits);
  std::vector<Task<>> charges;
  charges.reserve(hits);
  // Three hits mean three flights, each of which ends in its own CollectBoardItem call.
  for (int hit = 0; hit < hits; ++hit) charges.push_back(SendCharge(cover));
  return WhenAll(std::move(charges));
}

// Takes a handle by value, because the coroutine has to keep hold of the cover across its waits.
Task<> BoardItemsCollector::SendCharge(Handle<CoverBoardItem> cover) {
  co_await _boardAnimation->CreateMiniBlockParticles(cover->ChargeTarget());
  co_await cover->CollectBoardItem({.BoardAnimations = _boardAnimation});
}

Task<> BoardItemsCollector::CollectorCollectionSequence(Handle<DrillBoardItem> drill) {
  const Vec2Int anchor = drill->AnchorCell().Coordinates();
  const GameBoard::Cells path = _gameBoard->GetAllCellsInfrontOfACoordinate(anchor, drill->Direction());
  // The cells are closed before the wind-up and stay so until the boring and the collections have
  // both ended.
  HitMap hits = CloseCellsForDrill(path);
  co_await drill->WindUp();

  const Task<> boring = drill->Bore(path);
  // A drill that crosses this one's path may have come first.
  std::erase_if(hits, [](const Hit& hit) { return !hit.item || !hit.item->IsOnBoard(); });
  // The boring has already started, so it runs beside the collections. With the anchor as centre,
  // their delays grow along the path: 0.1 for the next cell, 0.3 for the third.
  co_await WhenAll({boring, HandleBoardItemsCollection(hits, anchor, Cause::Drill)});
  // Holes in the path ignore this, as they have no state.
  for (const auto& cell : path) cell->SetAccessibility(true);
}

BoardItemsCollector::HitMap BoardItemsCollector::CloseCellsForDrill(const GameBoard::Cells& path) {
  using enum BoardItemType;
  HitMap hits;
  for (const auto& cell : path) {
    const auto& state = cell->State();
    // Holes, covered cells and cells with a duck are neither closed nor hit.
    if (!state || state->HasLayerIndexOf(kCoverLayer) || state->HasLayerOfType(Duck)) continue;
    cell->SetAccessibility(false);
    for (const auto& item : cell->BoardItems()) {
      // An item that spans several cells of the path is entered once, or it would take its hits
      // again for each cell.
      if (std::ranges::find(hits, item, &Hit::item) != hits.end()) continue;
      const BoardItemData& data = item->Data();
      // Mail and crayons take a single hit, other items all they have left: 3 hits left count as 3
      // for a box but as 1 for a crayon.
      hits.push_back({item, data.Type == Mail || data.Type == Crayon ? 1 : data.HitsLeft});
    }
  }
  return hits;
}

Task<> BoardItemsCollector::GrassVaseCollectionSequence(Handle<BoardItem> vase,
                                                        BoardItemCollectingData data) {
  // Fetched first, since the vase may be gone once its collection has ended.
  const Handle<BoardCell> cell = vase->AnchorCell();
  co_await vase->CollectBoardItem(data);
  _boardAnimation->DisplayGrassParticleVfx(cell->CenterPosition());
  SpreadGrass(*_gameBoard, *cell);
}

Task<> BoardItemsCollector::StarsCollectionSequence(int starBlockCount, int supernovaCount,
                                                    CellStateGrid states, bool multiply) {
  const int cleared = starBlockCount + supernovaCount;
  if (cleared <= 0) co_return;

  // Cells awaited by earlier stars are filled with simulated blocks, so that the choice below
  // reckons with them. This changes the local copy of the states, not the board.
  for (const Vec2Int taken : _starTargets) {
    if (!states[taken]->HasLayerIndexOf(kMainLayer))
      states[taken]->AddLayerData(BoardItemData::SimulatedBlock());
  }
  StarAnimations::Targets targets;
  for (const Vec2Int at :
       _gameBoard->GetPositionsForStarBlocks(std::move(states), multiply ? 2 * cleared : cleared)) {
    // The first supernovaCount targets become supernovas. With one star and one supernova, doubled
    // to 4 cells, index 0 is the supernova and 1 to 3 are stars. The size is read before the new
    // entry is added.
    targets.push_back({_gameBoard->Cell(at).CenterPosition(), at, std::ssize(targets) < supernovaCount});
    _starTargets.push_back(at);
  }

  const auto onCombined = [display = _comboDisplay, cleared](Vec2 centre) {
    Feedback::Play(AudioName::StarMultiplicationSfx, VibrationName::StarMultiplied);
    if (display) display->PlayComboAnimation(centre, cleared);
  };
  // Filled by the landing callback while SendStar runs and read after it, hence shared between the
  // two.
  const auto creations = std::make_shared<std::vector<Task<>>>();
  const auto onStarHit = [board = _gameBoard, creations](const StarTarget& target) {
    creations->push_back(LandStar(*board, target));
  };
  co_await _boardAnimation->SendStar(targets, onCombined, onStarHit,
                                     [] { Feedback::Play(AudioName::StarReleasedSfx); });
  // The landed items now occupy the cells themselves, so the reservations can go before the
  // creation animations end.
  for (const StarTarget& target : targets) std::erase(_starTargets, target.Coords);
  co_await WhenAll(*creations);
}

}  // namespace Tamsel::Classic
