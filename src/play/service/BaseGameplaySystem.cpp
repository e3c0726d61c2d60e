/*
 * Offers the level service as one class and passes nearly all of its work to the flows in
 * LevelFlows, which share one context. InitializeFlows sets them up, and EnterGame then brings the
 * player to the home scene or into the first level. What remains here is the order of those
 * start-up steps and the choice of which tasks are awaited and which run on detached.
 */
#include "play/service/BaseGameplaySystem.h"

#include "core/Constants.h"
#include "platform/backend/services/InventoryService.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/service/LevelFlows.h"

namespace Tamsel {

BaseGameplaySystem::BaseGameplaySystem(std::string name, IAppLogger& logger, UISystem& ui, ILevelMode& mode)
    : InitializableSystem(std::move(name)), _flows(std::make_unique<LevelFlows>(logger, ui, mode)) {}

// Defined here because the header merely declares LevelFlows, and the unique_ptr needs the full
// type to delete it.
BaseGameplaySystem::~BaseGameplaySystem() = default;

Task<> BaseGameplaySystem::InitializeFlows() {
  LevelContext& context = _flows->Context;
  _flows->Ledger.ChargeAbandonedLevel();
  _flows->Ledger.FollowConnectivity();
  _flows->Home.AnnounceLevel();
  _flows->Boosters.FollowInventory();
  _flows->Boosters.SendKeptUses();
  // The tutorials are awaited, while the inventory refresh after them is detached, so start-up
  // does not wait for its answer.
  co_await context.Attempt("initialize the tutorials", context.Tutorials().Initialize(&context.Logger));
  context.Attempt("refresh inventory", context.Inventory.RefreshAsync()).Detach();
}

Task<> BaseGameplaySystem::PauseResumeAsync(bool paused) {
  // Pausing starts sending the booster uses and returns without waiting for it; resuming does
  // nothing.
  if (paused) ConsumeBoosters().Detach();
  return {};
}

// Treated as a pause, so uses not sent yet are sent here as well.
Task<> BaseGameplaySystem::ShutdownAsync() { return PauseResumeAsync(true); }

Task<> BaseGameplaySystem::EnterGame() {
  const LevelContext& context = _flows->Context;
  // Results go first, because the level reached decides below whether the player is sent straight
  // into a level.
  co_await _flows->Ledger.SendPendingResults();
  // They may have taken the player further.
  _flows->Home.AnnounceLevel();
  co_await LoadSceneAsync(Constants::SCENE_MAIN);
  if (context.Levels.MaxLevelReached() == 1) co_await OnPlayButtonClicked();
  // The phase is read again after the play step. A new player whose level did not start is still
  // at home and gets the home screen; one whose level is under way does not.
  if (context.Phase == LevelPhase::AtHome) co_await _flows->Home.ShowHomeScreen(nullptr);
}

Task<> BaseGameplaySystem::OnPlayButtonClicked() { return _flows->Entry.OnPlayButtonClicked(); }

Task<bool> BaseGameplaySystem::ShowNoLivesPopup() { return _flows->Lives.ShowNoLivesPopup(); }

const BoosterCounts& BaseGameplaySystem::InGameBoostersCount() const { return _flows->Boosters.Counts(); }

BoostersStatus BaseGameplaySystem::GetBoostersStatus() const { return _flows->Boosters.Status(); }

void BaseGameplaySystem::OnInGameBoosterUsed(const std::string& boosterName) {
  _flows->Boosters.Use(boosterName);
}

Task<> BaseGameplaySystem::ConsumeBoosters() { return _flows->Boosters.ConsumeBoosters(); }

Task<bool> BaseGameplaySystem::ShowBuyBoosterPopup(std::string boosterName) {
  // The name is taken by value and moved on, so the popup's task does not depend on the caller's
  // string.
  return _flows->Packs.ShowBuyBoosterPopup(std::move(boosterName));
}

Task<std::optional<RewardItems>> BaseGameplaySystem::TriggerOutOfMovesFlow() {
  // The end flow receives the offer as a callback and runs it, instead of the offer being started
  // here directly. The callback uses this service, which has to outlive the offer.
  return _flows->End.RunOffer<std::optional<RewardItems>>(
      [this] { return _flows->Continue.TriggerOutOfMovesFlow(); });
}

void BaseGameplaySystem::OnLevelWon(const CollectedItems& collectedBoardItems) {
  _flows->End.OnLevelWon(collectedBoardItems);
}

void BaseGameplaySystem::OnLevelComplete(bool hasWon, CollectedItems collectedBoardItems) {
  // The call returns while the level's end is still running, so the items are passed by value and
  // moved into that task.
  _flows->End.OnLevelComplete(hasWon, std::move(collectedBoardItems)).Detach();
}

void BaseGameplaySystem::PauseMenuLeaveGameInvoked() { _flows->End.PauseMenuLeaveGameInvoked(); }

// This refers to the context's own record, so a caller that keeps the reference sees later
// changes; copy what has to stay fixed.
const CurrentLevelInfo& BaseGameplaySystem::LevelInfo() const { return _flows->Context.Info; }

ITutorialsHandler& BaseGameplaySystem::TutorialsHandler() const { return _flows->Context.Tutorials(); }

}  // namespace Tamsel
