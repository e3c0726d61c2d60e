/*
 * Takes one level from its set-up to its result. `Initialize` builds the screen and the board
 * behind a loading popup and then opens the controls. A placed piece closes them, costs a move and
 * leaves its analytics in `_untoldMove` until the move is reported; `PostMoveLogic` then hands out
 * the next piece or ends the level. Moves and goals are counted down in the shared
 * `_currentLevelData` itself. Popups and animations are awaited, so the level can end meanwhile:
 * `_levelEnded` is checked again after such waits, and `EnableInput` cannot open the controls once
 * it is set.
 */
#include "play/level/JellyGameManager.h"

#include <algorithm>

#include "board/rules/spawning/JellySmartSpawnerAlgorithm.h"
#include "core/Constants.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Runtime.h"
#include "play/screen/JellyGameplayScreen.h"
#include "ui/UISystem.h"
#include "ui/dialogs/LoadingPopup.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

namespace {
IAppLogger& Logger() { return SystemsContainer::Current()->Logger(); }
}  // namespace

// The set-up.

void JellyGameManager::SetSelectedPreLevelBoosters(PreLevelSelection selection) {
  // Has to come before `Initialize` if fireworks were chosen, because `PlaceFireworks` reads the
  // selection during the set-up.
  _selectedPreLevelBoosters = std::move(selection);
}

Task<> JellyGameManager::Initialize(std::shared_ptr<LevelData> level) {
  auto& ui = GetSystem<UISystem>();
  const auto overlay = ui.InstantiatePopup<LoadingPopup>(PopupsResources::LoadingPopupTemplate);
  overlay->Initialize(false, 0);
  co_await ui.GetPopups().OpenAsync(overlay);
  _currentLevelData = std::move(level);
  // The error is held as a value because `co_await` is not allowed in a catch handler. The loading
  // popup is thus closed on failure too, and the controls stay closed when the error is thrown on.
  const auto failure = co_await ErrorOf(SetUpLevel());
  co_await ui.GetPopups().CloseAsync(overlay);
  if (failure) std::rethrow_exception(failure);
  co_await _gameplayScreen->ToggleGameplayScreenComponentsVisibility(true, true);
  EnableInput();
}

// `_gameplaySystem` must be set first: the screen's data and the board's options are both read
// from it.
Task<> JellyGameManager::SetUpLevel() {
  _gameplaySystem = &GetSystem<JellyGameplaySystem>();
  co_await HandleShowGameplayScreen();
  InitializeDependencies();
  co_await _gameplayScreen->ToggleGameplayScreenComponentsVisibility(false, false);
}

// A screen that is already active is refreshed with `ResetScreen` set instead of being shown a
// second time.
Task<> JellyGameManager::HandleShowGameplayScreen() {
  auto& ui = GetSystem<UISystem>();
  _gameplayScreen = ui.GetScreen<JellyGameplayScreen>();
  if (!_gameplayScreen) throw InvalidOperationError("The in-level screen is missing.");
  JellyGameplayScreenViewData data;
  data.LevelTarget = _currentLevelData->LevelTarget;
  data.MovesLeft = _currentLevelData->SpawnerData.MovesLeft;
  data.Boosters = _gameplaySystem->InGameBoostersCount();
  data.BoostersStatus = _gameplaySystem->GetBoostersStatus();
  data.SelectedPreLevelBoosters = _selectedPreLevelBoosters;
  data.ResetScreen = ui.IsScreenActive(_gameplayScreen);
  data.GameManager = this;
  // Off in level 1 only; from level 2 on the button is enabled.
  data.SettingsButtonEnabled = _currentLevelData->Level != 1;
  if (data.ResetScreen) return _gameplayScreen->Refresh(MakeViewData(data));
  return ui.ShowScreen(_gameplayScreen, MakeViewData(data));
}

// The order matters. The fireworks go into the level data before the board is built from it, the
// spawner's algorithm needs the state of an initialised board, and the first piece needs an
// initialised spawner.
void JellyGameManager::InitializeDependencies() {
  PlaceFireworks();
  const JellyBoardOptions options{.ShowJellyFaces = _gameplaySystem->ShowJellyFaces,
                                  .JellyBlockVariant = _gameplaySystem->JellyBlockVariant,
                                  .AllowOutOfBoardPlacing = _gameplaySystem->AllowOutOfBoardPlacing};
  _gameBoard->Initialize(*_currentLevelData, options, *this);
  _spawnerManager->Initialize(std::make_unique<JellySmartSpawnerAlgorithm>(
      Logger(), _gameBoard->State(), _currentLevelData->SpawnerData, RulesRandom()));
  _boardManager->Initialize(*this, *_gameBoard, *_spawnerManager);
  _boardAnimations->Initialize(*_gameBoard);
  _inputController->Initialize(*_boardManager, *_gameBoard);
  _gameplayTutorialUIHelper->Initialize(*_gameBoard, *_spawnerManager);
  _spawnerManager->PrepareGamePiece();
  _collections =
      _gameBoard->OnTargetCollected.Subscribe([this](JellyTargetTypes item) { OnBoardItemCollected(item); });
}

// On a board without an empty cell nothing is placed. The selection is left as it is either way,
// and is cleared only when the fireworks are used.
void JellyGameManager::PlaceFireworks() {
  if (!IsSelected(Booster::Fireworks)) return;
  BoardData& board = _currentLevelData->BoardData;
  if (const auto cell = board.FindFirstEmptyCellCoordinates()) {
    board.Board[*cell] = BoosterName(Booster::Fireworks);
  }
}

// Moves, and the level's end.

bool JellyGameManager::HasGameEnded() const {
  // Before the set-up there is no level data, and the answer is false.
  return _currentLevelData && (_currentLevelData->SpawnerData.MovesLeft <= 0 || AreAllGoalsCompleted());
}

// A booster piece costs a move just as a jelly piece does: with 5 left, either leaves 4. Only one
// of the two analytics calls is stored, and it waits for `OnMoveReported`.
void JellyGameManager::OnGamePiecePlaced(const BoardItemContainerState& piece) {
  OnGamePiecePlacedAction();
  DisableInput();
  if (piece.Booster) {
    OnPreGameBoosterUsed(*piece.Booster);
  } else {
    _untoldMove = [this] { _gameplaySystem->OnGamePieceDropped(); };
  }
  _spawnerManager->RemoveGamePiece();
  --_currentLevelData->SpawnerData.MovesLeft;
  RefreshScreen();
}

// `_untoldMove` is emptied as it is taken, so a second report cannot send it twice. It is sent
// even if the level has ended by then.
void JellyGameManager::OnMoveReported(const GoalCounts& toCome) {
  // The move's analytics come after: the first that the disk takes of a winning move is the kept win.
  const std::function<void()> tell = std::exchange(_untoldMove, nullptr);
  // Looks ahead on copies, because the items in `toCome` are still to be collected. With 2 of a
  // target left and 2 to come, the copy is complete and the win is told at once, while the real
  // goal still reads 2 until `OnBoardItemCollected` counts them.
  if (!_levelEnded && _currentLevelData) {
    JellyLevelTarget goals = _currentLevelData->LevelTarget;
    CollectedItems collected = _collectedBoardItems;
    toCome.ForEach([&](JellyTargetTypes type, int count) {
      collected[std::string(ToString(type))] += count;
      goals.Collect(type, count);
    });
    if (goals.AreAllCompleted()) _gameplaySystem->OnLevelWon(collected);
  }
  if (tell) tell();
}

void JellyGameManager::OnBoardItemCollected(JellyTargetTypes item) {
  ++_collectedBoardItems[std::string(ToString(item))];
  _currentLevelData->LevelTarget.Collect(item);
}

// Listeners of the event are called after the next piece is prepared and the controls are open.
Task<> JellyGameManager::PostMoveLogic() {
  if (_levelEnded) co_return;
  if (!HasGameEnded()) {
    _spawnerManager->PrepareGamePiece();
    EnableInput();
    OnBoardStateUpdateCompleted();
  } else {
    // The goals are asked first, so a last move that leaves 0 moves but completes them is a win
    // and brings no offer.
    co_await (AreAllGoalsCompleted() ? WinLevel() : OfferExtraMoves());
  }
  _boardManager->ClearCollectionAnimationCache();
}

Task<> JellyGameManager::WinLevel() {
  _gameplayScreen->LockMenu();
  OnBoardStateUpdateCompleted();
  co_await _boardManager->WaitForCollectionAnimations();
  // `OnLevelEnd` can be called from outside during the wait; the end animation must not start
  // after that.
  if (_levelEnded) co_return;
  co_await _gameplayScreen->ShowLevelEndAnimation();
  CompleteLevel(true);
}

// Without rewards the level is lost. The event is raised here only in that case, since with
// rewards `PostMoveLogic` runs again and raises it.
Task<> JellyGameManager::OfferExtraMoves() {
  if (const auto rewards = co_await _gameplaySystem->TriggerOutOfMovesFlow()) {
    co_return co_await IncrementRewardAndContinueGame(*rewards);
  }
  OnBoardStateUpdateCompleted();
  CompleteLevel(false);
}

// Adds the lower bound of the reward's range: 0 moves left and a `Min` of 5 make 5. Other ids are
// logged and skipped, and `PostMoveLogic` then judges the level anew.
Task<> JellyGameManager::IncrementRewardAndContinueGame(RewardItems rewards) {
  for (const auto& [id, count] : rewards) {
    if (id == Constants::REWARD_MOVES) {
      _currentLevelData->SpawnerData.MovesLeft += static_cast<int>(count.Min);
    } else {
      Logger().Warn("Did not recognize reward item with Id {0} when applying purchase reward", id);
    }
  }
  RefreshScreen();
  return PostMoveLogic();
}

// True only when the broom was taken and has run. False means either that play goes on with the
// piece in hand or that the level is over.
Task<bool> JellyGameManager::OnInvalidBoardItemPlacement() {
  if (_levelEnded) co_return false;
  // A piece that no column takes stays in hand, and a booster may still make room for it: the broom is then
  // only offered, and turning it down goes back to the board.
  const bool mayPlayOn = _spawnerManager->CurrentGamePiece() && HasBoosterInReach();
  if (co_await _gameplaySystem->TriggerOutOfBoardFlow(mayPlayOn)) {
    co_await _boardManager->OnBroomBoosterActivated();
    co_return true;
  }
  if (mayPlayOn && !_levelEnded) {
    EnableInput();
    co_return false;
  }
  CompleteLevel(false);
  Logger().Info("Game has ended due to invalid board item placement.");
  co_return false;
}

// The guard lets a result be reported once at most. `OnLevelEnd` runs first, so whatever the
// report sets off finds the level already closed.
void JellyGameManager::CompleteLevel(bool hasWon) {
  if (_levelEnded) return;
  OnLevelEnd();
  _gameplaySystem->OnLevelComplete(hasWon, _collectedBoardItems);
}

// Called directly, this ends the level without reporting a result, and a later `CompleteLevel`
// does nothing. Clearing `_collections` drops the subscription, so items that land afterwards are
// no longer counted. The screen may still be null if the set-up did not get that far.
void JellyGameManager::OnLevelEnd() {
  _levelEnded = true;
  _collections = {};
  DisableInput();
  if (_gameplayScreen) _gameplayScreen->LockMenu();
}

// Null when the screen shows no goal of this type.
Node* JellyGameManager::FindGoalIcon(JellyTargetTypes type) const {
  const TargetGoalItem* goal = _gameplayScreen->LevelTarget().GetTargetGoalItem(type);
  return goal ? &goal->Icon() : nullptr;
}

// Boosters.

bool JellyGameManager::TakesButtonPresses() const {
  // The touch that puts an armed booster away must not arm it again as it lifts.
  return _inputController->EnabledControls() && !_inputController->IsTouchSpent() &&
         TouchInput::Current().TouchCount() <= 1;
}

bool JellyGameManager::HasBoosterInReach() const {
  if (_gameplaySystem->HoldsUnlockedBooster()) return true;
  return std::ranges::any_of(
      _gameBoard->State(), [](const CellState& cell) { return cell && cell->Booster == Booster::Fireworks; });
}

Task<> JellyGameManager::OnInGameBoosterClicked(Booster booster) {
  if (!TakesButtonPresses()) co_return;
  if (!_gameplaySystem->Holds(booster)) {
    // No move may begin in the gaps between the offer's popups.
    DisableInput();
    // An error is held back until the controls are open and the counts refreshed, or a failed
    // offer would leave the board locked.
    const auto failure = co_await ErrorOf(_gameplaySystem->ShowBuyBoosterPopup(booster));
    EnableInput();
    RefreshScreen();
    if (failure) std::rethrow_exception(failure);
  }
  // The stock is asked again instead of trusting the popup's answer, and the level may have ended
  // while the popup was open.
  if (_gameplaySystem->Holds(booster) && !_levelEnded) ArmInGameBooster(booster);
}

void JellyGameManager::ArmInGameBooster(Booster booster) {
  // A tutorial drives the highlight itself.
  const bool highlights = !_gameplaySystem->TutorialsHandler().IsTutorialInProgress();
  OnBoosterClicked();
  if (highlights) _gameplayScreen->ToggleBoosterHighlight(booster);
  // `highlights` is captured by value: the highlight is a toggle, so it must be switched back
  // exactly when it was switched on, even if a tutorial starts or ends in between.
  _inputController->SetInGameBooster(booster, [this, booster, highlights] {
    if (highlights) _gameplayScreen->ToggleBoosterHighlight(booster);
    _inputController->SetInGameBooster(std::nullopt);
  });
}

Task<> JellyGameManager::PlayBoosterAnimation(Booster tool, Vec2 endPosition,
                                              std::function<void()> onBoosterHit) {
  const Vec2 start = _gameplayScreen->GetInGameBoosterButtonPosition(tool);
  return _boardAnimations->PlayBoosterAnimation(tool, start, endPosition, std::move(onBoosterHit));
}

void JellyGameManager::OnInGameBoosterUsed(Booster booster, bool consumed) {
  // A booster that was not consumed costs nothing and just returns the controls. After the level's
  // end the same call keeps them closed.
  if (!consumed || _levelEnded) return EnableInput();
  // Before the hook, which may end the tutorial that makes this use free.
  _gameplaySystem->OnInGameBoosterUsed(booster);
  RefreshScreen();
  OnBoosterUsed();
}

void JellyGameManager::OnPreGameBoosterActivated(Booster booster) {
  if (!TakesButtonPresses() || !IsSelected(booster)) return;
  OnPreBoosterClicked();
  _spawnerManager->SetBooster(booster);
  // Deselected as soon as it is in hand, so a second press fails `IsSelected`.
  Deselect(booster);
}

void JellyGameManager::OnPreGameBoosterUsed(Booster booster) {
  OnPreBoosterActivated();
  // The bomb and the colour picker were deselected when taken in hand, and their placing has
  // closed the controls. The fireworks have had neither done.
  if (booster == Booster::Fireworks) {
    DisableInput();
    Deselect(booster);
  }
  // Its move is reported next.
  _untoldMove = [this, booster] { _gameplaySystem->OnPreGameBoosterUsed(booster); };
}

// A booster missing from the map counts as not selected.
bool JellyGameManager::IsSelected(Booster preLevelBooster) const {
  const auto selected = _selectedPreLevelBoosters.find(preLevelBooster);
  return selected != _selectedPreLevelBoosters.end() && selected->second;
}

void JellyGameManager::Deselect(Booster preLevelBooster) {
  _selectedPreLevelBoosters[preLevelBooster] = false;
  RefreshScreen();
}

// Sends only moves, boosters and selection; the goals are not among them. The refresh is not
// awaited, so callers go on at once.
void JellyGameManager::RefreshScreen() {
  JellyGameplayScreenViewData data;
  data.MovesLeft = _currentLevelData->SpawnerData.MovesLeft;
  data.Boosters = _gameplaySystem->InGameBoostersCount();
  data.SelectedPreLevelBoosters = _selectedPreLevelBoosters;
  _gameplayScreen->Refresh(MakeViewData(data)).Detach();
}

}  // namespace Tamsel
