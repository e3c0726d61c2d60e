#include "board/scene/JellySpawnerManager.h"

#include "board/rules/state/CellText.h"
#include "board/scene/JellyGameBoard.h"

namespace Tamsel {

void JellySpawnerManager::Initialize(std::unique_ptr<IJellySpawnerAlgorithm> algorithm) {
  _spawnerAlgorithm = std::move(algorithm);
  _currentSpawnIndex = 0;
}

void JellySpawnerManager::PrepareGamePiece() {
  if (!_currentGamePiece) CreateGamePiece(_spawnerAlgorithm->GeneratePiece(_currentSpawnIndex++));
}

void JellySpawnerManager::SetBooster(std::string_view boosterName) {
  RemoveGamePiece();
  CreateGamePiece(boosterName);
}

void JellySpawnerManager::RemoveGamePiece() {
  if (_currentGamePiece) _currentGamePiece->GetNode().Destroy();
  _currentGamePiece = nullptr;
}

void JellySpawnerManager::CreateGamePiece(std::string_view text) {
  const BoardItemContainerState state = ParseCellText(text).value();
  _currentGamePiece = GetNode().Instantiate<JellyGamePiece>("board/GamePiece");
  _currentGamePiece->Initialize(*GetNode().FindInParents<JellyGameBoard>(), state);
}

}  // namespace Tamsel
