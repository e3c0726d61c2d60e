/*
 * Runs the jelly mode on top of the shared level flows: it supplies the mode's rules, moves and
 * goals, and the steps that begin an attempt. An attempt goes from the choice of pre-level
 * boosters through BeginAttempt to RunLevel, which loads the scene, hands the level to the board's
 * manager and starts any tutorial. The flows and the board work on the same `_currentLevelData`,
 * so moves and goals are read from it directly. Calls about boosters and offers are passed on to
 * the flows.
 */
#include "play/service/JellyGameplaySystem.h"

#include "board/view/GoalIcons.h"
#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/offers/PreLevelBoosterPopup.h"
#include "play/offers/PreLevelChoice.h"
#include "play/service/LevelFlows.h"

namespace Tamsel {

namespace {

constexpr char kOutOfBoardFlag[] = "AllowOutOfBoardPlacing";
constexpr char kFacesFlag[] = "ShowJellyFaces";
constexpr char kVariantFlag[] = "JellyBlockVariant";

std::string IdOf(Booster booster) { return std::string(BoosterName(booster)); }

ModeRules JellyRules() {
  return {.Scene = Constants::JELLY_SCENE_GAMEPLAY,
          .BoosterCategory = Constants::IN_GAME_BOOSTER_ITEM_CATEGORY,
          .Unlocks = {{IdOf(Booster::Hammer), Constants::JELLY_HAMMER_TUTORIAL},
                      {IdOf(Booster::Glove), Constants::BOXING_GLOVE_TUTORIAL},
                      {IdOf(Booster::Drill), Constants::DRILL_TUTORIAL},
                      {IdOf(Booster::Shuffle), Constants::SHUFFLE_TUTORIAL}}};
}

// Enters an explicit false for each pre-level booster, so that a first level, which skips the
// popup, still hands the board a full selection.
PreLevelSelection NothingSelected() {
  PreLevelSelection selection;
  for (const PreLevelBooster& booster : kPreLevelBoosters) selection[booster.Kind] = false;
  return selection;
}

void LogDefault(IAppLogger& logger, std::string_view flag, std::string_view fallback) {
  logger.Error("Failed to get {0} feature flag, reverting to local default of {1}", flag, fallback);
}

}  // namespace

// The base receives this object as its mode while it is being built. ILevelMode stands first in
// the list of bases, so that part already exists, but `_rules` is built after both bases: Rules()
// must not be read from the base's constructor.
JellyGameplaySystem::JellyGameplaySystem(IAppLogger& logger, UISystem& ui)
    : BaseGameplaySystem("JellyGameplaySystem", logger, ui, *this), _rules(JellyRules()) {}

Task<> JellyGameplaySystem::Initialize() {
  co_await InitializeFlows();
  // A failed request leaves the three public fields at their defaults of false, false and 1, as
  // they are assigned after the await. The service is marked initialized either way.
  if (co_await ErrorOf(ReadBoardFlags())) LogDefault(Flows().Context.Logger, "AllowOutOfBoard", "false");
  MarkInitialized();
}

Task<> JellyGameplaySystem::ReadBoardFlags() {
  const FlagList flags =
      co_await GetSystem<LiveOpsService>().GetFlagsAsync({kOutOfBoardFlag, kFacesFlag, kVariantFlag});
  const auto read = [&](const char* flag, std::string_view nameInLog, const char* fallback) {
    const auto value = flags.ValueOf(flag);
    if (!value) LogDefault(Flows().Context.Logger, nameInLog, fallback);
    return value.value_or(fallback);
  };
  // The text must be exactly "true"; a value such as "1" or "True" turns the flag off without a
  // log line.
  AllowOutOfBoardPlacing = read(kOutOfBoardFlag, "AllowOutOfBoard", "false") == "true";
  ShowJellyFaces = read(kFacesFlag, kFacesFlag, "false") == "true";
  JellyBlockVariant = ParseNumber<int>(read(kVariantFlag, kVariantFlag, "1")).value_or(0);
}

Task<> JellyGameplaySystem::InitiateLevelSequence() {
  LevelFlows& flows = Flows();
  LevelsSystem& levels = flows.Context.Levels;
  // Read first, so that a level which cannot be had costs no booster.
  const auto level = std::make_shared<LevelData>(levels.GetCurrentLevelData());
  const int levelId = levels.CurrentLevelId();

  // With a highest level of 1 there is no booster popup and no life at stake; from 2 on there are
  // both.
  const bool isFirstLevel = levels.MaxLevelReached() < 2;
  std::optional selection = NothingSelected();
  if (!isFirstLevel) {
    PreLevelChoice choice(flows.Context, flows.Boosters, flows.Packs);
    selection = co_await choice.ShowPreLevelBoostersPopup();
    // An empty answer means that the player backed out. Nothing has been changed yet, so the
    // previous attempt's data stays in place.
    if (!selection) co_return;
  }
  // Set before RunLevel, because SetUpLevel, MovesLeft and Goals read it. RunLevel is detached, so
  // this task ends once the attempt has begun and does not wait for the scene.
  _currentLevelData = level;
  flows.Start.BeginAttempt(level, levelId, /*lifeAtStake=*/!isFirstLevel);
  RunLevel(std::move(*selection)).Detach();
}

Task<> JellyGameplaySystem::RunLevel(PreLevelSelection selection) {
  if (!co_await Flows().Start.Launch(SetUpLevel(std::move(selection)))) co_return;
  // The tutorial of the pre-level boosters has begun in their popup.
  if (LevelInfo().IsTutorial() && LevelInfo().TutorialId != Constants::PRE_LEVEL_BOOSTER_TUTORIAL)
    TutorialsHandler().RunTutorial(LevelInfo().TutorialId).Detach();
  OnLevelStart();
}

Task<> JellyGameplaySystem::SetUpLevel(PreLevelSelection selection) {
  co_await Flows().Start.LoadLevelScene();
  // The scene is loaded before the manager is looked up, and the selection is handed over before
  // Initialize builds on it. The cast to a reference throws std::bad_cast if the manager is not
  // one for jelly levels.
  auto& manager = dynamic_cast<IJellyGameManager&>(*Flows().Context.Manager);
  manager.SetSelectedPreLevelBoosters(std::move(selection));
  co_await manager.Initialize(_currentLevelData);
}

bool JellyGameplaySystem::Holds(Booster booster) const { return Flows().Boosters.Holds(booster); }

bool JellyGameplaySystem::HoldsUnlockedBooster() const { return Flows().Boosters.HoldsUnlocked(); }

Task<bool> JellyGameplaySystem::ShowBuyBoosterPopup(Booster booster) {
  return Flows().Packs.ShowBuyBoosterPopup(booster);
}

void JellyGameplaySystem::OnInGameBoosterUsed(Booster booster) { Flows().Boosters.Use(booster); }

void JellyGameplaySystem::OnPreGameBoosterUsed(Booster booster) { Flows().Boosters.ReportUse(booster); }

void JellyGameplaySystem::OnGamePieceDropped() {
  Flows().Context.Analytics.JellyDropped(_currentLevelData->Level, LevelInfo().CurrentRound);
}

Task<bool> JellyGameplaySystem::TriggerOutOfBoardFlow(bool declinable) {
  // The offer is passed as a function so that it starts only after an open question about quitting
  // is settled. If the level has ended by then, it never starts and the answer is false.
  return Flows().End.RunOffer<bool>(
      [this, declinable] { return Flows().Continue.TriggerOutOfBoardFlow(declinable); });
}

int JellyGameplaySystem::MovesLeft() const { return _currentLevelData->SpawnerData.MovesLeft; }

std::vector<GoalResult> JellyGameplaySystem::Goals() const {
  std::vector<GoalResult> goals;
  for (const JellyTarget& goal : _currentLevelData->LevelTarget.Targets)
    goals.push_back({GoalIconSprite(goal.Type), goal.IsCompleted()});
  return goals;
}

}  // namespace Tamsel
