/*
 * Keeps at most one piece in hand and builds it from the cell text that the algorithm gives for a
 * running index. The node has to sit below a JellyGameBoard, which is looked up among its parents
 * for each new piece.
 */
#include "board/scene/JellySpawnerManager.h"

#include "board/rules/state/CellText.h"
#include "board/scene/JellyGameBoard.h"

namespace Tamsel {

void JellySpawnerManager::Initialize(std::unique_ptr<IJellySpawnerAlgorithm> algorithm) {
  _spawnerAlgorithm = std::move(algorithm);
  _currentSpawnIndex = 0;
}

void JellySpawnerManager::PrepareGamePiece() {
  if (!_currentGamePiece) {
    // The index moves on only here. A booster from SetBooster uses none, and the piece it replaces
    // is not generated again.
    CreateGamePiece(ParseCellText(_spawnerAlgorithm->GeneratePiece(_currentSpawnIndex++)).value());
  }
}

void JellySpawnerManager::SetBooster(Booster booster) {
  RemoveGamePiece();
  CreateGamePiece({.Booster = booster});
}

void JellySpawnerManager::RemoveGamePiece() {
  if (_currentGamePiece) _currentGamePiece->GetNode().Destroy();
  _currentGamePiece = nullptr;
}

void JellySpawnerManager::CreateGamePiece(const BoardItemContainerState& state) {
  _currentGamePiece = GetNode().Instantiate<JellyGamePiece>("board/GamePiece");
  _currentGamePiece->Initialize(*GetNode().FindInParents<JellyGameBoard>(), state);
}

}  // namespace Tamsel
