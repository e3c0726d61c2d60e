// The stack of cards below the board, and the card of an armed filler booster that takes the front one's
// place.
#pragma once

#include <array>

#include "classic/board/GameBoard.h"
#include "classic/pieces/Spawner.h"

namespace Tamsel::Classic {

class SpawnerManager : public Component, public IScreenComponentAnimator {
 public:
  /// The first `superNovaCounts` stars that it hands out become supernovas.
  void Initialize(std::unique_ptr<ISpawnerAlgorithm> algorithm, GameBoard& board, int superNovaCounts);
  void ClearSpawnerManager();
  /// For the cards that are made afterwards.
  void SetSkin(const Sprite* cardSprite) { _cardSpriteToUse = cardSprite; }

  /// Moves the stack up after a placement, and discards pieces that fit nowhere. Only a board without a free
  /// cell is left with a piece that does not fit.
  Task<> PrepareGamePieces();
  /// The piece that can be dragged, or null.
  GamePiece* AvailableGamePiece() const {
    return _currentActiveSpawner ? _currentActiveSpawner->Piece() : nullptr;
  }
  void RemoveCurrentPiece() { _currentActiveSpawner->DestroyPiece(); }
  /// Shows that filler's piece in place of the front card, or the front card again when it is showing.
  void OnBoosterActivation(const std::string& boosterName);

  Task<> EnterScreen(bool animate) override { return ScaleTo(1, Ease::OutBack, animate); }
  Task<> LeaveScreen(bool animate) override { return ScaleTo(0, Ease::InBack, animate); }

 private:
  static constexpr int kSpawnersToCreate = 3;

  Spawner& CreateCard(Node& holder, int place) const;
  /// The main card that many places behind the front one.
  Spawner& Card(int place) const {
    return *_mainSpawners.at((_activeMainSpawnerIndex + place) % kSpawnersToCreate);
  }
  void Deal(Spawner& card);
  void TransformStarsToSupernova(GeneratedPiece& piece);
  bool MustDiscardFrontPiece() const;
  Task<> ProceedCardStackAsync();
  void ToggleDefaultActiveSpawner(bool defaultSpawnerActive);
  Tween ScaleTo(float scale, Ease ease, bool animate);

  Part<Node> _mainSpawnersHolder{this, "Cards"};
  Part<Node> _boosterSpawnerHolder{this, "BoosterCard"};
  std::unique_ptr<ISpawnerAlgorithm> _spawnerAlgorithm;
  Handle<GameBoard> _gameBoard;
  std::array<Handle<Spawner>, kSpawnersToCreate> _mainSpawners;
  Handle<Spawner> _boosterSpawner, _currentActiveSpawner;
  const Sprite* _cardSpriteToUse = nullptr;
  int _currentSpawnIndex = 0, _activeMainSpawnerIndex = 0, _starToSupernovaCount = 0;
};

}  // namespace Tamsel::Classic
