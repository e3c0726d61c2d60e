// The gameplay service of the classic mode. A level starts without a popup, and is retried in its scene.
#pragma once

#include "classic/rules/LevelData.h"
#include "play/service/BaseGameplaySystem.h"
#include "play/service/ILevelMode.h"

namespace Tamsel::Classic {

class GameManager;

class GameplaySystem : private ILevelMode, public BaseGameplaySystem {
 public:
  /// Adds the mode's screen to those of `ui`, which must not be initialised yet.
  GameplaySystem(IAppLogger& logger, UISystem& ui);

  const GamePieceShapes& GamePiecesData() const { return _gamePiecesData; }

 private:
  Task<> Initialize() override;
  /// Throws for a level that cannot be played, before anything is at stake.
  void PrepareLevelData();
  Task<> LoadGameScene();
  Task<> RunLevel(Task<> setUp, bool withTutorial);
  GameManager& Manager() const;

  const ModeRules& Rules() const override { return _rules; }
  Task<> InitiateLevelSequence() override;
  Task<> LoadLevelAndResetScene() override;
  int MovesLeft() const override { return _currentLevelData->SpawnerData.MovesLeft; }
  std::vector<GoalResult> Goals() const override;

  ModeRules _rules;
  GamePieceShapes _gamePiecesData;
  std::shared_ptr<LevelData> _currentLevelData;
};

}  // namespace Tamsel::Classic
