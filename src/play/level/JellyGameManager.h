// Runs one jelly level: sets it up, counts moves and goals, arms boosters and decides how it ends.
#pragma once

#include "play/level/GameplayTutorialUIHelper.h"
#include "play/level/JellyBoardAnimations.h"
#include "play/level/JellyInputController.h"
#include "play/service/JellyGameplaySystem.h"

namespace Tamsel {

class JellyGameplayScreen;
struct JellyGameplayScreenViewData;

/// On the root of the level's scene; another attempt loads the scene again.
class JellyGameManager : public Component, public IJellyGameManager, public IJellyLevelFlow {
 public:
  // For tutorials, with the three of `IJellyLevelFlow`.
  Event<> OnGamePiecePlacedAction;
  /// An in-game booster was armed.
  Event<> OnBoosterClicked;
  /// An in-game booster took effect.
  Event<> OnBoosterUsed;
  /// The bomb or the colour picker became the piece in hand.
  Event<> OnPreBoosterClicked;
  /// A booster piece was placed, or the fireworks tapped.
  Event<> OnPreBoosterActivated;
  /// A move has settled, and the level goes on, is won or is lost.
  Event<> OnBoardStateUpdateCompleted;

  void SetSelectedPreLevelBoosters(PreLevelSelection selection) override;
  Task<> Initialize(std::shared_ptr<LevelData> level) override;
  const CollectedItems& CollectedBoardItems() const override { return _collectedBoardItems; }
  void OnLevelEnd() override;

  /// With the moves and goals that are left. Null before the set-up.
  const LevelData* CurrentLevelData() const { return _currentLevelData.get(); }
  bool HasGameEnded() const;
  JellyGameBoard& GameBoard() const { return *_gameBoard; }
  JellySpawnerManager& SpawnerManager() const { return *_spawnerManager; }
  JellyInputController& InputController() const { return *_inputController; }
  GameplayTutorialUIHelper& GetGameplayTutorialUIHelper() const { return *_gameplayTutorialUIHelper; }
  JellyGameplayScreen& GameplayScreen() const { return *_gameplayScreen; }

  /// Arms the booster, after offering to buy it when none is left.
  Task<> OnInGameBoosterClicked(Booster booster);
  /// Makes a selected bomb or colour picker the piece in hand.
  void OnPreGameBoosterActivated(Booster booster);

 private:
  void DisableInput() override { _inputController->EnableControls(false); }
  void OnGamePiecePlaced(const BoardItemContainerState& piece) override;
  Task<> PostMoveLogic() override;
  Task<bool> OnInvalidBoardItemPlacement() override;
  void OnMoveReported(const GoalCounts& toCome) override;
  bool AreAllGoalsCompleted() const override { return _currentLevelData->LevelTarget.AreAllCompleted(); }
  void OnInGameBoosterUsed(Booster booster, bool consumed) override;
  void OnPreGameBoosterUsed(Booster booster) override;
  Task<> PlayBoosterAnimation(Booster tool, Vec2 endPosition, std::function<void()> onBoosterHit) override;
  Task<> PlayWandAnimation() override { return _boardAnimations->PlayWandAnimation(); }
  void StopWandAnimation() override { _boardAnimations->StopWandAnimation(); }
  Node* FindGoalIcon(JellyTargetTypes type) const override;

  Task<> SetUpLevel();
  Task<> HandleShowGameplayScreen();
  void InitializeDependencies();
  void PlaceFireworks();

  void EnableInput() { _inputController->EnableControls(!_levelEnded); }
  void OnBoardItemCollected(JellyTargetTypes item);
  Task<> WinLevel();
  Task<> OfferExtraMoves();
  Task<> IncrementRewardAndContinueGame(RewardItems rewards);
  void CompleteLevel(bool hasWon);

  bool TakesButtonPresses() const;
  /// An unlocked in-game booster that the player holds, or a fireworks that lies on the board.
  bool HasBoosterInReach() const;
  void ArmInGameBooster(Booster booster);
  bool IsSelected(Booster preLevelBooster) const;
  void Deselect(Booster preLevelBooster);
  void RefreshScreen();

  Part<JellyGameBoard> _gameBoard{this};
  Part<JellyBoardManager> _boardManager{this};
  Part<JellySpawnerManager> _spawnerManager{this};
  Part<JellyInputController> _inputController{this};
  Part<GameplayTutorialUIHelper> _gameplayTutorialUIHelper{this};
  Part<JellyBoardAnimations> _boardAnimations{this};

  JellyGameplaySystem* _gameplaySystem = nullptr;
  JellyGameplayScreen* _gameplayScreen = nullptr;
  std::shared_ptr<LevelData> _currentLevelData;
  PreLevelSelection _selectedPreLevelBoosters;
  CollectedItems _collectedBoardItems;
  Subscription _collections;
  /// The analytics of the drop or the booster piece played last, sent once its move is reported.
  std::function<void()> _untoldMove;
  bool _levelEnded = false;
};

}  // namespace Tamsel
