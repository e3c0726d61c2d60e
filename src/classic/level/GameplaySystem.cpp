/*
 * Readies the level that the player has reached, sets it up in the scene and starts play. A first
 * start and a retry take the same path: PrepareLevelData puts a new LevelData in place, then
 * RunLevel awaits the set-up it was given and hands over to the manager. The manager shares that
 * record and counts it down in place, so the moves and goals reported here are the live ones.
 */
#include "classic/level/GameplaySystem.h"

#include "classic/level/GameManager.h"
#include "classic/screen/LevelTargets.h"
#include "core/Constants.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/service/LevelFlows.h"
#include "ui/screens/AbstractNavigator.h"

namespace Tamsel::Classic {

namespace {
ModeRules ClassicRules() {
  return {.Scene = Constants::SCENE_GAMEPLAY,
          .BoosterCategory = Constants::BOOSTER_ITEM_CATEGORY,
          .Unlocks = {{Constants::FILL_BLOCK_POWERUP, "booster_filler"},
                      {Constants::SPAWN_STARS_POWERUP, "booster_3stars"},
                      {Constants::FILL_COLUMN_POWERUP, "booster_vertical_filler"},
                      {Constants::FILL_ROW_POWERUP, "booster_horizontal_filler"}},
          .IsClassic = true};
}
}  // namespace

GameplaySystem::GameplaySystem(IAppLogger& logger, UISystem& ui)
    : BaseGameplaySystem("GameplaySystem", logger, ui, *this), _rules(ClassicRules()) {
  ui.GetNode().At("Screens").Get<AbstractNavigator>().AddScreenTemplate("classic/level/GameplayScreen");
}

Task<> GameplaySystem::Initialize() {
  _gamePiecesData = GamePieceShapes::Load();
  co_await InitializeFlows();
  MarkInitialized();
}

Task<> GameplaySystem::InitiateLevelSequence() {
  PrepareLevelData();
  // The level is prepared before this detached run begins, so one that cannot be read fails the
  // sequence itself and not a task that nobody awaits.
  RunLevel(LoadGameScene(), /*withTutorial=*/true).Detach();
  co_return;
}

Task<> GameplaySystem::LoadLevelAndResetScene() {
  PrepareLevelData();
  RunLevel(Manager().ResetGameManager(_currentLevelData), /*withTutorial=*/false).Detach();
  co_return;
}

void GameplaySystem::PrepareLevelData() {
  LevelsSystem& levels = Flows().Context.Levels;
  const auto parse = [&](std::string_view text) { return LevelData::Parse(text, _gamePiecesData); };
  _currentLevelData =
      std::make_shared<LevelData>(levels.ReadLevel<LevelData>(levels.MaxLevelReached(), parse));
  Flows().Start.BeginAttempt(_currentLevelData, levels.CurrentLevelId(), /*lifeAtStake=*/true);
}

Task<> GameplaySystem::LoadGameScene() {
  co_await Flows().Start.LoadLevelScene();
  // The manager sits on the root of the scene, so it can be set up only once the scene is loaded.
  co_await Manager().Initialize(_currentLevelData);
}

Task<> GameplaySystem::RunLevel(Task<> setUp, bool withTutorial) {
  if (!co_await Flows().Start.Launch(setUp)) co_return;
  Manager().StartPlay();
  // StartPlay leaves the controls off when the board has no room for a piece; then neither the
  // tutorial nor the level start follows.
  if (!Manager().TakesInput()) co_return;
  if (withTutorial && LevelInfo().IsTutorial())
    TutorialsHandler().RunTutorial(LevelInfo().TutorialId).Detach();
  OnLevelStart();
}

GameManager& GameplaySystem::Manager() const { return dynamic_cast<GameManager&>(*Flows().Context.Manager); }

std::vector<GoalResult> GameplaySystem::Goals() const {
  std::vector<GoalResult> goals;
  for (const Target& goal : _currentLevelData->LevelTarget.Targets)
    goals.push_back({GoalIconSprite(goal.Type), goal.IsCompleted()});
  return goals;
}

}  // namespace Tamsel::Classic
