/*
 * Runs one attempt at a level, from set-up through the moves to a single end. BoardManager reports
 * a placed piece to OnGamePiecePlaced and, after the lines have cleared, calls PostMoveLogic,
 * which picks between win, offer of moves, stuck and next piece. Collected items arrive by
 * subscription and update the goals in the shared level data. A win is passed to the gameplay
 * system as soon as it is foreseen or reached, well before StopGame reports the end.
 */
#include "classic/level/GameManager.h"

#include <algorithm>

#include "classic/rules/HitRules.h"
#include "classic/rules/RandomSpawnerFromPool.h"
#include "classic/screen/GameplayScreen.h"
#include "core/Constants.h"
#include "platform/backend/system/SystemsContainer.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/popups/FlowPopups.h"

namespace Tamsel::Classic {

namespace {
constexpr int kMaxSupernovas = 3;
constexpr int kBoosterStars = 3;

IAppLogger& Logger() { return SystemsContainer::Current()->Logger(); }

const char* TextOf(bool value) { return value ? "True" : "False"; }

CollectedItems With(CollectedItems collected, const std::map<BoardItemType, int>& more) {
  // A kind not yet collected starts at 0: 2 of a kind and 1 more give 3, and a new kind with 1
  // gives 1.
  for (const auto [type, count] : more) collected[std::string(ToString(type))] += count;
  return collected;
}

/// Each count the larger of the two.
CollectedItems AtLeast(CollectedItems collected, const CollectedItems& floor) {
  // The foreseen counts already include what was collected before them, so 3 collected and 5
  // foreseen give 5, not 8.
  for (const auto& [kind, count] : floor) collected[kind] = std::max(collected[kind], count);
  return collected;
}
}  // namespace

// The set-up.

Task<> GameManager::Initialize(std::shared_ptr<LevelData> levelData) {
  auto* ui = &GetSystem<UISystem>();
  const auto overlay = co_await ShowOpaqueLoadingPopup(ui);
  _currentLevelData = std::move(levelData);
  // The failure is held back so that the loading popup is hidden before it is thrown again.
  const auto failure = co_await ErrorOf(SetUpLevel());
  co_await HideLoadingPopup(ui, overlay);
  if (failure) std::rethrow_exception(failure);
  co_await Screen().ToggleGameplayScreenComponentsVisibility(true, true);
}

Task<> GameManager::SetUpLevel() {
  auto& ui = GetSystem<UISystem>();
  // Set before ScreenData, which reads the booster counts from it. Likewise, Screen() throws until
  // the next line has found the screen.
  _gameplaySystem = &GetSystem<GameplaySystem>();
  _gameplayScreen = ui.GetScreen<GameplayScreen>();
  co_await ui.ShowScreen(&Screen(), ScreenData());
  Screen().GameBoard().Initialize(_currentLevelData->BoardData.Board, _currentLevelData->Difficulty, Goals());
  co_await InitializeDependencies();
  co_await Screen().ToggleGameplayScreenComponentsVisibility(false, false);
}

Task<> GameManager::ResetGameManager(std::shared_ptr<LevelData> levelData) {
  // Lets the last attempt's flows run out before this one can end.
  co_await NextFrame();
  _currentLevelData = std::move(levelData);
  co_await Screen().Refresh(ScreenData());
  Screen().GameBoard().ResetBoard(_currentLevelData->BoardData.Board, Goals());
  co_await InitializeDependencies();
}

ViewData GameManager::ScreenData() {
  GameplayScreenViewData data;
  data.Difficulty = _currentLevelData->Difficulty;
  data.Goals = _currentLevelData->LevelTarget;
  data.MovesLeft = MovesLeft();
  data.Boosters = _gameplaySystem->InGameBoostersCount();
  data.Unlocked = _gameplaySystem->GetBoostersStatus();
  // The screen keeps this callback, so it holds a handle and does nothing once the manager is
  // gone.
  data.OnBoosterPressed = [manager = Handle(*this)](const std::string& id) {
    if (manager) manager->OnInGameBoosterActivated(id).Detach();
  };
  return MakeViewData(std::move(data));
}

Task<> GameManager::InitializeDependencies() {
  GameBoard& board = Screen().GameBoard();
  _levelEnded = false;
  _collectedBoardItems.clear();
  _foreseenWin.clear();
  // Made anew for each attempt, after the counts are cleared; OnLevelEnd empties it, so later
  // collections are not counted.
  _collections =
      board.Items().SubscribeToCollectionEvent([this](const BoardItem& item) { OnBoardItemCollected(item); });
  _boardManager->Initialize(*this, board, Screen());
  _boardAnimation->Initialize(Screen().LevelTargets());

  auto generator = std::make_unique<RandomSpawnerFromPool>(
      Logger(), _gameplaySystem->GamePiecesData(), std::bind_front(&GameBoard::IsGamePiecePlaceable, &board),
      _currentLevelData->SpawnerData, RulesRandom());
  // The win streak sets the supernovas up to the cap: a streak of 2 gives 2, and a streak of 7
  // gives 3.
  Screen().SpawnerManager().Initialize(std::move(generator), board,
                                       std::min(GetSystem<LevelsSystem>().WinStreak(), kMaxSupernovas));
  return Screen().SpawnerManager().PrepareGamePieces();
}

GameplayScreen& GameManager::Screen() const {
  if (!_gameplayScreen) throw InvalidOperationError("The in-level screen is missing.");
  return *_gameplayScreen;
}

void GameManager::OnDestroy() {
  // Tests the handle itself, because Screen() would throw if set-up never got that far.
  if (_gameplayScreen) _gameplayScreen->GameBoard().ClearBoard();
}

// Moves, and the level's end.

void GameManager::StartPlay() { IsStuck() ? StopGame(false) : EnableInput(); }

bool GameManager::IsStuck() const {
  // The piece is used only while HasGameEnded() is false, and then it must exist. PostMoveLogic
  // therefore prepares the next pieces before it asks.
  const GamePiece* piece = Screen().SpawnerManager().AvailableGamePiece();
  return !HasGameEnded() && !Screen().GameBoard().IsGamePiecePlaceable(piece->Data());
}

void GameManager::OnGamePiecePlaced(const GamePiece& gamePiece) {
  if (_levelEnded) return;
  if (const std::string& booster = gamePiece.GetBoosterType(); booster.empty()) {
    // A normal piece costs a move, so 5 left become 4. A booster piece costs one use of its
    // booster instead.
    --_currentLevelData->SpawnerData.MovesLeft;
  } else {
    _gameplaySystem->OnInGameBoosterUsed(booster);
    Screen().DisableBoosterHighlight();
  }
  Screen().SpawnerManager().RemoveCurrentPiece();
  RefreshScreen();
  ForeseeWin();
}

void GameManager::ForeseeWin() {
  // Works on a copy, since the real goals are lowered only as items are collected. If the last
  // open goal asks for 2 stars and the lines about to clear hold both, the win is reported now
  // with those 2 added.
  LevelTarget goals = _currentLevelData->LevelTarget;
  const auto atOnce = GetItemsCollectedAtOnce(Screen().GameBoard().BoardCellsState());
  for (const auto [type, count] : atOnce) goals.Collect(type, count);
  if (!goals.AreAllCompleted()) return;
  _foreseenWin = With(_collectedBoardItems, atOnce);
  _gameplaySystem->OnLevelWon(_foreseenWin);
}

void GameManager::OnBoardItemCollected(const BoardItem& item) {
  const BoardItemType type = item.Data().Type;
  ++_collectedBoardItems[std::string(ToString(type))];
  // Everything collected is counted above, but an item that no goal asks for neither refreshes the
  // goals nor reports a win.
  if (LevelTarget& goals = _currentLevelData->LevelTarget; goals.AmountOf(type) > 0) {
    goals.Collect(type);
    Screen().LevelTargets().RefreshLevelTargetGoals(goals);
    // Kept at once, though the move and the bonus may go on collecting for a while. A goal met before the
    // foreseen lines have all broken keeps what they will still collect.
    if (goals.AreAllCompleted()) _gameplaySystem->OnLevelWon(AtLeast(_collectedBoardItems, _foreseenWin));
  }
  Screen().OnBoardItemCollected(item);
}

Task<> GameManager::PostMoveLogic() {
  if (_levelEnded) co_return;
  // Goals are checked before moves, so meeting them with the last move wins and brings no offer of
  // extra moves.
  if (AreAllGoalsCompleted()) {
    Screen().Lock();
    // With what the bonus will blast, which the level's end then finds collected: an end during the bonus
    // loses none of it.
    _gameplaySystem->OnLevelWon(
        With(_collectedBoardItems, LevelWonBonus::ItemsToCollect(Screen().GameBoard(), *_currentLevelData)));
    co_await _levelWonBonus->TriggerLevelWonAnimation(Screen(), _currentLevelData);
    co_return StopGame(true);
  }
  if (MovesLeft() <= 0) co_return co_await OfferExtraMoves();

  co_await Screen().SpawnerManager().PrepareGamePieces();
  if (IsStuck()) co_return StopGame(false);
  EnableInput();
  OnBoardStateUpdateCompleted();
}

Task<> GameManager::OfferExtraMoves() {
  const auto rewards = co_await _gameplaySystem->TriggerOutOfMovesFlow();
  if (!rewards) co_return StopGame(false);
  co_await IncrementRewardAndContinueGame(*rewards);
}

Task<> GameManager::IncrementRewardAndContinueGame(RewardItems rewards) {
  std::string booster;
  for (const auto& [id, count] : rewards) {
    if (id == Constants::REWARD_MOVES) {
      // The lower bound of the reward is what is added: 0 moves left and a Min of 5 give 5.
      _currentLevelData->SpawnerData.MovesLeft += static_cast<int>(count.Min);
    } else if (Constants::IsBoosterString(id)) {
      booster = id;
    } else {
      Logger().Warn("Did not recognize reward item with Id {0} when applying purchase reward", id);
    }
  }
  RefreshScreen();
  // Runs before the booster because it prepares the pieces and turns input on, without which
  // OnInGameBoosterActivated returns at once. Rewards without moves lead from here to another
  // offer.
  co_await PostMoveLogic();
  if (booster == Constants::SPAWN_STARS_POWERUP) co_await OnInGameBoosterActivated(booster);
}

void GameManager::StopGame(bool hasWon) {
  // The first call decides the result; OnLevelEnd sets the flag, so a second call reports nothing.
  if (_levelEnded) return;
  OnLevelEnd();
  Logger().Info("Game had ended for reasons: OutOfMoves? {0}, Target met? {1}, stuck? {2}",
                TextOf(MovesLeft() < 1), TextOf(AreAllGoalsCompleted()), TextOf(IsStuck()));
  // First, so that a tutorial whose last move this was completes before the level's end abandons it.
  OnBoardStateUpdateCompleted();
  _gameplaySystem->OnLevelComplete(hasWon, _collectedBoardItems);
}

void GameManager::OnLevelEnd() {
  _levelEnded = true;
  _collections = {};
  DisableInput();
  if (_gameplayScreen) _gameplayScreen->Lock();
}

// Boosters.

bool GameManager::Owns(const std::string& boosterName) const {
  // During a booster tutorial the booster may be used even with a count of 0.
  const BoosterCounts& counts = _gameplaySystem->InGameBoostersCount();
  return (counts.contains(boosterName) && counts.at(boosterName) > 0) ||
         _gameplaySystem->TutorialsHandler().IsCurrentTutorialBoosterTutorial();
}

Task<> GameManager::OnInGameBoosterActivated(std::string boosterName) {
  if (!TakesInput() || _inputController->IsHoldingPiece() || TouchInput::Current().TouchCount() > 1)
    co_return;
  // A count of 0 is a last use that is still being sent.
  if (!Owns(boosterName) && !_gameplaySystem->InGameBoostersCount().contains(boosterName))
    co_await OfferBooster(boosterName);
  // Asked again because the offer may have been declined, or the level may have ended while it was
  // open.
  if (!Owns(boosterName) || _levelEnded) co_return;

  OnBoosterClicked();
  // The tutorial's words stand where the banner would, and behind them it would show at their edges.
  Screen().ToggleBoosterHighlight(boosterName,
                                  !_gameplaySystem->TutorialsHandler().IsCurrentTutorialBoosterTutorial());
  // The stars fire and are counted at once. Other boosters go through the spawner manager and are
  // counted when their piece is placed.
  if (boosterName == Constants::SPAWN_STARS_POWERUP) co_return co_await FireThreeStars();
  Screen().SpawnerManager().OnBoosterActivation(boosterName);
}

Task<> GameManager::OfferBooster(std::string boosterName) {
  // No move may begin in the gaps between the offer's popups.
  DisableInput();
  // A failed purchase must not leave the board locked, so input and counts are restored before the
  // failure is thrown again.
  const auto failure = co_await ErrorOf(_gameplaySystem->ShowBuyBoosterPopup(std::move(boosterName)));
  EnableInput();
  RefreshScreen();
  if (failure) std::rethrow_exception(failure);
}

Task<> GameManager::FireThreeStars() {
  DisableInput();
  // Counted now, because the stars may end the level.
  _gameplaySystem->OnInGameBoosterUsed(Constants::SPAWN_STARS_POWERUP);
  RefreshScreen();
  // This ends in PostMoveLogic, which turns input back on or ends the level, so input is not
  // enabled here. No move is spent.
  co_await _boardManager->GenerateStarsFromCenterBoard(kBoosterStars);
  Screen().DisableBoosterHighlight();
}

void GameManager::RefreshScreen() const {
  // The screen gets these numbers only when they are pushed, so call this after changing moves or
  // boosters.
  Screen().ShowMovesLeft(MovesLeft());
  Screen().ShowBoosterCounts(_gameplaySystem->InGameBoostersCount());
}

}  // namespace Tamsel::Classic
