/*
 * Runs the home screen's showing as a locked sequence. Show raises the shield, readies the widgets
 * at once and leaves the animated part to a detached task. ShowAndUnlock wraps RunShowSequence and
 * gives input back when that ends. Hide takes touch away again, so the next Show starts locked.
 * Separately, OnUpdate holds the page swipes while a tutorial is in progress.
 */
#include "home/screen/HomeScreen.h"

#include "home/screen/League.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/scene/Stage.h"
#include "play/service/BaseGameplaySystem.h"
#include "ui/screens/ScrollNavigator.h"
#include "ui/shell/MainMenuButtomBar.h"

namespace Tamsel {

void HomeScreen::Initialize() {
  _canvasGroup->SetTouchable(false);
  _lives->Initialize();
  _homeScreenCoins->Initialize();
  if (_eventsUiManager) _eventsUiManager->Initialize();
  _headerbar->Initialize();
  _homeScreenPlayButton->Initialize([this] { _homeScreenCoins->CancelCoinAnimation(); });

  auto& animators = _homeScreenComponentAnimators;
  animators = GetNode().FindAllInChildren<IScreenComponentAnimator>(Search::IncludeInactive);
  // The search above covers only this node's children, so the tab bar is looked up on the stage,
  // and goes first.
  if (auto* tabBar = FindOnStage<MainMenuButtomBar>()) animators.insert(animators.begin(), tabBar);
}

Task<> HomeScreen::Show(ViewData data) {
  const auto* result = ViewDataAs<HomeScreenViewData>(data);
  _tempImage->SetActive(true);
  ReadyFor(result);
  // The result belongs to data, which may be gone once Show returns, so the detached task gets its
  // own copy.
  ShowAndUnlock(result ? std::optional(*result) : std::nullopt).Detach();
  return {};
}

void HomeScreen::ReadyFor(const HomeScreenViewData* result) {
  const HomeScreenViewData level = result ? *result : HomeScreenViewData();
  RefreshHomeScreenBackground();
  _lives->OnShown();
  _homeScreenCoins->OnShown(level.CoinsEarned);
  PrepareProgress(level.HasWon);
}

void HomeScreen::OnUpdate() {
  const auto* gameplay = FindSystem<BaseGameplaySystem>();
  const bool hold = gameplay && gameplay->TutorialsHandler().IsTutorialInProgress();
  if (hold == _swipesHeld) return;
  auto* pages = GetNode().FindInParents<ScrollNavigator>();
  // _swipesHeld is left as it was, so the next update tries again.
  if (!pages) return;
  pages->ToggleSwipeControls(!hold);
  _swipesHeld = hold;
}

Task<> HomeScreen::ShowAndUnlock(std::optional<HomeScreenViewData> result) {
  try {
    co_await RunShowSequence(std::move(result));
  } catch (const std::exception&) {
    EngineLog().Error("Error while showing the home screen: {0}", Describe(std::current_exception()));
  } catch (const OperationCancelled&) {
    // A step that was cut short is no fault, but the screen must not stay locked.
  }
  // The screen may have been destroyed while the sequence was waiting, and its parts can't be used
  // then.
  if (!IsAlive()) co_return;
  _canvasGroup->SetTouchable(true);
  _tempImage->SetActive(false);
}

Task<> HomeScreen::RunShowSequence(std::optional<HomeScreenViewData> result) {
  const HomeScreenViewData level = result.value_or(HomeScreenViewData());
  co_await _homeScreenCoins->PlayCoinFlyAnimation(level.CoinsEarned);
  if (_eventsUiManager) co_await _eventsUiManager->OnShown(level.StagesProgressed);
  co_await ShowProgress(level.HasWon);
  // Asks result and not level, which holds defaults when Show came without one.
  _homeScreenPlayButton->OnShown(result.has_value());
  if (_eventsUiManager) co_await _eventsUiManager->AttemptShowEventPopups();
}

Task<> HomeScreen::Hide() {
  _canvasGroup->SetTouchable(false);
  _tempImage->SetActive(false);
  _homeScreenPlayButton->OnHidden();
  _lives->OnHidden();
  if (_eventsUiManager) _eventsUiManager->OnHidden();
  return {};
}

void HomeScreen::RefreshHomeScreenBackground() {
  const auto state = LeagueState();
  // Exactly one background is active afterwards. Without a league event the state is UnAccessible,
  // so the default one shows.
  const bool inLeague =
      state == LeaderboardEventState::InProgress || state == LeaderboardEventState::Claimable;
  _vovidiVareruzBG->SetActive(inLeague);
  _defaultBg->SetActive(!inLeague);
}

Task<> HomeScreen::ToggleHomeScreenComponentsVisibility(bool show, bool animate) {
  return AnimateScreenComponents(_homeScreenComponentAnimators, show, animate);
}

}  // namespace Tamsel
