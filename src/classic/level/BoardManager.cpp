/*
 * Takes a dropped piece from the preview's cells to placed items, then has the collector clear the
 * lines and hands over to GameManager::PostMoveLogic. The preview is the shared state: it decides
 * whether the drop counts, and its cells and highlights are needed until collection is done. The
 * star booster joins the same path at OnBoardStateUpdated.
 */
#include "classic/level/BoardManager.h"

#include <numbers>

#include "classic/items/BlockBoardItem.h"
#include "classic/level/GameManager.h"
#include "core/feedback/Feedback.h"

namespace Tamsel::Classic {

void BoardManager::Initialize(GameManager& gameManager, GameBoard& gameBoard,
                              Handle<IComboDisplay> comboDisplay) {
  _gameManager = gameManager;
  _gameBoard = gameBoard;
  _boardItemsCollector.emplace(*this, gameBoard, *_boardAnimation, std::move(comboDisplay));
  _preview.Clear();
}

void BoardManager::StartGamePieceDrag(GamePiece& gamePiece) {
  _gameManager->OnGamePieceStartDrag();
  gamePiece.ToggleScale(true);
  Feedback::Play(AudioName::BlockChosenSfx);
}

Task<> BoardManager::OnGamePieceDropped(Handle<GamePiece> gamePiece) {
  // A quick finger may let go before any preview was made.
  OnGamePieceDrag(*gamePiece);
  _gameManager->OnGamePieceEndDrag();
  // A piece that does not fit leaves here, before input is turned off and before a move is
  // counted.
  if (_preview.CellsUnderGamePiece().empty()) co_return ReturnGamePiece(*gamePiece);

  _gameManager->DisableInput();
  _gameManager->BeforeGamePiecePlacedAction();
  co_await PlaceGamePiece(gamePiece);
  // Counts the move before the lines clear, so the MovesLeft() given to the collector no longer
  // includes it.
  _gameManager->OnGamePiecePlaced(*gamePiece);
  co_await OnBoardStateUpdated();
}

void BoardManager::ReturnGamePiece(GamePiece& gamePiece) {
  gamePiece.CenterToParent();
  gamePiece.ToggleScale(false);
  Feedback::Play(AudioName::BlockReleasedSfx, VibrationName::BlockReleased);
}

Task<> BoardManager::PlaceGamePiece(Handle<GamePiece> gamePiece) {
  const GameBoard::Cells& cells = _preview.CellsUnderGamePiece();
  for (const auto& cell : cells) cell->SetCellHighlight({});
  if (gamePiece->GetBoosterType().empty()) {
    // The preview lists its cells in the order of the piece's blocks, so one index serves both.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->PlaceBoardItem(*gamePiece->Blocks()[i]);
  } else {
    co_await PlaceBoosterGamePiece(gamePiece);
  }
  Feedback::Play(AudioName::BlockSettledSfx);
}

Task<> BoardManager::PlaceBoosterGamePiece(Handle<GamePiece> gamePiece) {
  constexpr int kBetweenBlocksMs = 20, kRestMs = 100;
  gamePiece->GetNode().SetActive(false);
  std::vector<std::pair<Handle<BoardCell>, bool>> targets;
  for (const auto& cell : _preview.FillerCells()) {
    // Whether the cell lies in a completed line is known only from its highlight, so it is read
    // before the next line clears it.
    targets.emplace_back(cell, cell->CurrentCellHighlightType() == CellHighlightType::MatchedRegularBlock);
    cell->SetCellHighlight({});
  }
  Task<> creation;
  for (const auto& [cell, isInLine] : targets) {
    // Each creation replaces the one before, and only the last is awaited after the loop. The
    // starts are at least 20 ms apart, so with 8 cells the last begins 140 ms or more after the
    // first.
    creation = dynamic_cast<BlockBoardItem&>(*cell->PlaceBoardItem("block")).PlayCreateAnimation(isInLine);
    co_await DelayMs(kBetweenBlocksMs);
  }
  co_await creation;
  co_await DelayMs(kRestMs);
}

Task<> BoardManager::GenerateStarsFromCenterBoard(int starCount) {
  constexpr float kRadiusPerStar = 0.25f * kWorldUnit;
  const auto count = static_cast<float>(starCount);
  for (int star = 0; star < starCount; ++star) {
    // Spreads the stars evenly on a circle that grows with their number: 3 stars stand at 0, 120
    // and 240 degrees, at a radius of 0.75 kWorldUnit.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(star) / count;
    const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * count * kRadiusPerStar;
    _boardAnimation->AddStar({.StartPos = _gameBoard->GetNode().WorldPosition() + offset});
  }
  co_await _boardItemsCollector->StarsCollectionSequence(starCount, 0, _gameBoard->BoardCellsState(),
                                                         /*multiply=*/false);
  co_await OnBoardStateUpdated();
}

Task<> BoardManager::OnBoardStateUpdated() {
  // The completed lines stay lit until they have cleared.
  co_await _boardItemsCollector->StartCollectionLogic(_gameManager->MovesLeft());
  _preview.Clear();
  co_await _gameManager->PostMoveLogic();
}

}  // namespace Tamsel::Classic
