/*
 * Stages one guided move: it lifts the board and the offered piece above the step's backdrop, lets
 * only the accepted cells take the piece, and moves a hand from the spawner to the marked cells.
 * `Configure` supplies the two cell lists on which `Prepare` relies. Each change to the scene is
 * registered with its undo, which runs on `Release`. Placing the piece releases them and starts
 * the fade that `Hide` later awaits.
 */
#include "classic/tutorials/PlacePieceGameplayStep.h"

#include <algorithm>

#include "classic/rules/BoardQueries.h"

namespace Tamsel::Classic {

namespace {

/// In front of the step's backdrop, and behind the lifted items.
constexpr Sorting kLifted{SortingLayer::Tutorials, -1};
/// In front of the lifted board, and behind the lifted piece, which so stays in sight as the hand takes it.
constexpr Sorting kHand{SortingLayer::Tutorials, 20};

std::vector<Vec2Int> ReadCells(const Attributes& attributes, std::string_view name) {
  const std::vector<float> numbers = attributes.Numbers(name);
  // An empty list would leave `PointerTarget` without a cell to point at, and an odd one would
  // send the loop past the end: with three numbers, i = 2 reads numbers[3].
  if (numbers.empty() || numbers.size() % 2 != 0)
    attributes.Fail(std::string(name) + " needs pairs of coordinates");
  std::vector<Vec2Int> cells;
  for (size_t i = 0; i < numbers.size(); i += 2) cells.emplace_back(numbers[i], numbers[i + 1]);
  return cells;
}
}  // namespace

void PlacePieceGameplayStep::Configure(const Attributes& attributes) {
  _targetCoordinatesToHighlight = ReadCells(attributes, "highlight");
  _targetRaycastableCoordinates = ReadCells(attributes, "accept");
  _manualyPointToFirstCoordinate = attributes.Flag("pointToFirst");
}

void PlacePieceGameplayStep::Prepare() {
  const GameBoard& board = Screen().GameBoard();
  const GamePieceShapeData& shape = Screen().SpawnerManager().AvailableGamePiece()->Data();
  // The level may have been replaced since the tutorial was written, and then nobody could pass the step.
  if (std::ranges::none_of(_targetRaycastableCoordinates, [&](Vec2Int at) {
        // One accepted cell where the shape fits is enough, so the others may be blocked.
        return GetFootprint(board.BoardCellsState(), shape, at).has_value();
      }))
    throw DataError(GetNode().Origin() + ": the piece fits none of the step's cells");

  ListenWhileShown(_gameManager->BeforeGamePiecePlacedAction, [this] { OnGamePiecePlaced(); });
  // The overlay fades out during a drag and returns when the drag ends.
  ListenWhileShown(_gameManager->OnGamePieceStartDrag, [this] { ToggleCanvasOpacity(0, true).Detach(); });
  ListenWhileShown(_gameManager->OnGamePieceEndDrag, [this] { ToggleCanvasOpacity(1, true).Detach(); });
  HighlightGameBoard();
  HighlightOfferedPiece();
  _pointer->GetNode().SetSorting(kHand);
  _pointer->PlayHandPointingAnimation(Screen().SpawnerManager().GetNode().WorldPosition(), PointerTarget());
}

void PlacePieceGameplayStep::HighlightGameBoard() {
  GameBoard& board = Screen().GameBoard();
  Lift(board.GetNode(), kLifted);
  for (const auto& item : board.PlacedBoardItems())
    LiftItem(*item, Layer::TutorialBoardPiece, Layer::BoardPiece);
  for (const auto& cell : board.BoardCells()) {
    cell->ToggleTutorialCanvasSortingLayerName(true);
    // The two lists are independent: with highlight "3 4 3 5" and accept "3 4", both cells turn
    // green but only (3, 4) takes the anchor.
    cell->ToggleCellRaycastTarget(std::ranges::count(_targetRaycastableCoordinates, cell->Coordinates()) > 0);
    cell->ToggleGreenIndicatorBase(std::ranges::count(_targetCoordinatesToHighlight, cell->Coordinates()) >
                                   0);
    // Every cell takes raycasts again afterwards, including those switched off above.
    UndoLater(*cell, [](BoardCell& changed) {
      changed.ToggleTutorialCanvasSortingLayerName(false);
      changed.ToggleCellRaycastTarget(true);
      changed.ToggleGreenIndicatorBase(false);
    });
  }
}

void PlacePieceGameplayStep::HighlightOfferedPiece() {
  const GamePiece& piece = *Screen().SpawnerManager().AvailableGamePiece();
  Lift(*piece.GetNode().Parent(), kLifted);
  for (const auto& block : piece.Blocks()) LiftItem(*block, Layer::TutorialGamePiece, Layer::GamePiece);
}

void PlacePieceGameplayStep::LiftItem(BoardItem& item, Layer lifted, Layer normal) {
  item.SetCanvasSortingLayer(lifted);
  UndoLater(item, [normal](BoardItem& changed) { changed.SetCanvasSortingLayer(normal); });
}

Vec2 PlacePieceGameplayStep::PointerTarget() const {
  const size_t count = _manualyPointToFirstCoordinate ? 1 : _targetCoordinatesToHighlight.size();
  Vec2 sum(0);
  for (size_t i = 0; i < count; ++i)
    sum += Screen().GameBoard().Cell(_targetCoordinatesToHighlight[i]).CenterPosition();
  // Averages the cell centres: x values of 10 and 20 give 15. `ReadCells` has ruled out a count of
  // zero.
  return sum / static_cast<float>(count);
}

void PlacePieceGameplayStep::OnGamePiecePlaced() {
  Release();
  // The step stays open until the board has settled, although its lifts are already undone.
  CompleteOn(_gameManager->OnBoardStateUpdateCompleted);
  _pointer->Hide();
  _overlayHidden = ToggleCanvasOpacity(0, true);
}

Task<> PlacePieceGameplayStep::Hide(bool /*animate*/) {
  Release();
  // `animate` is ignored because the fade began at the placement; deactivating the node earlier
  // would cut it short.
  co_await _overlayHidden;
  GetNode().SetActive(false);
}

}  // namespace Tamsel::Classic
