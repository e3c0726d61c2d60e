#include "play/service/ReturnHome.h"

#include "core/Constants.h"
#include "core/ads/AdsSystem.h"
#include "core/notifications/MobileNotificationsSystem.h"
#include "events/model/EventsSystem.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/scene/Stage.h"
#include "platform/sdk/notifications/LocalNotificationCenter.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/popups/FlowPopups.h"
#include "play/ports/IHomeScreen.h"

namespace Tamsel {

namespace {
constexpr int kShortestLoadingMs = 1500;
constexpr int kNotificationPermissionLevel = 11;

Task<> TellThatStorageIsFull(UISystem* ui) {
  co_await ShowMessage(
      ui, {"Storage full", "Your progress can't be saved until some space is freed on this device.", "Okay",
           "Warning"});
}
}  // namespace

Task<> ReturnHome::LeaveGame(bool hasWon) {
  const auto loading = co_await ShowOpaqueLoadingPopup(&_context.Ui);
  co_await _context.Attempt("load the home scene", LoadSceneAsync(Constants::SCENE_MAIN));
  co_await _context.Attempt("refresh the leaderboard", WaitForBackend());

  // A closed result popup leads home as a loss does, though the level may have been won: the events must hear
  // of that, or the league would stay shut after the last level. A loss tells them nothing, and its progress
  // of the events stays for the popups that read it.
  if (hasWon || _context.Levels.MaxLevelReached() != _announcedLevel) AnnounceLevel();
  JellyHomeScreenViewData win;
  if (hasWon) {
    win.HasWon = true;
    win.CoinsEarned = _context.CoinReward();
    win.StagesProgressed = _events.TakeStagesProgressed();
  }
  // The home screen plays the stages of a win that it is shown, and reads what they paid; without them both
  // are read here.
  if (!hasWon || !win.StagesProgressed) {
    co_await _context.Attempt("refresh the achievements and the wallet",
                              WhenAll({GetSystem<AchievementService>().RefreshAsync(),
                                       GetSystem<EconomyService>().RefreshAsync()}));
  }

  _context.Phase = LevelPhase::AtHome;
  const ViewData result = hasWon ? MakeViewData(std::move(win)) : nullptr;
  co_await UncoverHome(loading, result);
  co_await ShowHomeScreen(result);
  // The won level waits in memory, and is written once the storage takes writes again.
  if (_ledger.TakeStorageWarning())
    _context.Attempt("tell that the game cannot save", TellThatStorageIsFull(&_context.Ui)).Detach();
  AskForAttention();
}

Task<> ReturnHome::UncoverHome(Handle<IPopup> loading, ViewData result) const {
  // The cover fades onto the home screen as its show will begin: not onto the level's screen, and not onto a
  // counter that drops once the show starts.
  if (auto* home = FindOnStage<IHomeScreen>(Search::IncludeInactive)) {
    co_await _context.Attempt("ready the home screen", _context.Ui.ShowPathTo(dynamic_cast<IScreen*>(home)));
    home->ReadyFor(ViewDataAs<JellyHomeScreenViewData>(result));
  }
  co_await HideLoadingPopup(&_context.Ui, loading);
}

Task<> ReturnHome::WaitForBackend() const {
  const Task<> shortest = DelayMs(kShortestLoadingMs);
  co_await _ledger.Settled();
  IScreen* leaderboard = _context.Ui.GetScreen("LeaderboardScreen");
  co_await WhenAll({shortest, leaderboard ? _context.Ui.RefreshScreen(leaderboard) : Task<>()});
}

void ReturnHome::AnnounceLevel() {
  _announcedLevel = _context.Levels.MaxLevelReached();
  _context.Events.SetCurrentLevel(_announcedLevel);
  if (!_context.IsClassic()) GetSystem<AdsSystem>().SetCurrentLevel(_announcedLevel);
}

Task<> ReturnHome::ShowHomeScreen(ViewData data) const {
  auto* home = dynamic_cast<IScreen*>(FindOnStage<IHomeScreen>(Search::IncludeInactive));
  return home ? _context.Attempt("show the home screen", _context.Ui.ShowScreen(home, std::move(data)))
              : Task<>();
}

void ReturnHome::AskForAttention() const {
  if (_context.Levels.MaxLevelReached() == kNotificationPermissionLevel) {
    if (auto* platform = GetSystem<MobileNotificationsSystem>().Platform()) platform->RequestPermission();
  } else if (!_context.IsClassic()) {
    GetSystem<AdsSystem>().TryShowInterstitialAd();
  }
}

}  // namespace Tamsel
