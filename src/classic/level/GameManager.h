// Runs one classic level: sets it up, counts moves and goals, starts boosters and decides how it ends.
#pragma once

#include "classic/level/GameplaySystem.h"
#include "classic/level/LevelWonBonus.h"

namespace Tamsel::Classic {

/// On the root of the level's scene, which a retry keeps. The board and the cards belong to the screen.
class GameManager : public Component, public IGameManager {
 public:
  // For tutorials.
  Event<> OnGamePieceStartDrag;
  /// On every drop, whether or not the piece fits.
  Event<> OnGamePieceEndDrag;
  Event<> BeforeGamePiecePlacedAction;
  /// A press of a booster's button was accepted.
  Event<> OnBoosterClicked;
  /// A move has settled and the level goes on, or the level has ended.
  Event<> OnBoardStateUpdateCompleted;

  /// Counts the record's moves and goals down in place. On a failure it closes its own overlay.
  Task<> Initialize(std::shared_ptr<LevelData> levelData);
  /// Sets up another attempt on the same board.
  Task<> ResetGameManager(std::shared_ptr<LevelData> levelData);
  /// After either set-up: hands the player the first piece, unless the board has no room for any.
  void StartPlay();
  void OnLevelEnd() override;

  /// Null before the set-up.
  const LevelData* CurrentLevelData() const { return _currentLevelData.get(); }
  int MovesLeft() const { return _currentLevelData->SpawnerData.MovesLeft; }
  bool HasGameEnded() const { return _currentLevelData && (MovesLeft() <= 0 || AreAllGoalsCompleted()); }
  const CollectedItems& CollectedBoardItems() const override { return _collectedBoardItems; }
  GameplayScreen& Screen() const;
  bool TakesInput() const { return _inputController->EnabledControls(); }

  /// Starts the booster, after offering to buy it when none is left.
  Task<> OnInGameBoosterActivated(std::string boosterName);

  // The steps of a move, for the board manager.
  void DisableInput() { _inputController->EnableControls(false); }
  void OnGamePiecePlaced(const GamePiece& gamePiece);
  Task<> PostMoveLogic();

 protected:
  void OnDestroy() override;

 private:
  Task<> SetUpLevel();
  ViewData ScreenData();
  std::shared_ptr<const LevelTarget> Goals() const {
    return {_currentLevelData, &_currentLevelData->LevelTarget};
  }
  Task<> InitializeDependencies();

  void EnableInput() { _inputController->EnableControls(!_levelEnded); }
  bool AreAllGoalsCompleted() const { return _currentLevelData->LevelTarget.AreAllCompleted(); }
  bool IsStuck() const;
  /// Tells the service of a win as soon as the lines that a placed piece completes will meet the goals.
  void ForeseeWin();
  void OnBoardItemCollected(const BoardItem& item);
  Task<> OfferExtraMoves();
  Task<> IncrementRewardAndContinueGame(RewardItems rewards);
  void StopGame(bool hasWon);

  bool Owns(const std::string& boosterName) const;
  Task<> OfferBooster(std::string boosterName);
  Task<> FireThreeStars();
  void RefreshScreen() const;

  Part<BoardManager> _boardManager{this};
  Part<InputController> _inputController{this};
  Part<BoardAnimations> _boardAnimation{this};
  Part<LevelWonBonus> _levelWonBonus{this};

  GameplaySystem* _gameplaySystem = nullptr;
  GameplayScreen* _gameplayScreen = nullptr;
  std::shared_ptr<LevelData> _currentLevelData;
  CollectedItems _collectedBoardItems;
  /// What the win was kept with when the lines of the winning piece were known.
  CollectedItems _foreseenWin;
  Subscription _collections;
  bool _levelEnded = false;
};

}  // namespace Tamsel::Classic
