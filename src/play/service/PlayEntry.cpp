/*
 * Decides what a press of Play does from the league's state and the levels left in the catalogue.
 * OnPlayButtonClicked lets one press through at a time and hands it to Route, which joins the
 * league, starts a level, shows a message or goes on to OnLevelsExhausted. That last path may
 * fetch new levels and then enter Route again, so that the choice is made afresh with the larger
 * catalogue.
 */
#include "play/service/PlayEntry.h"

#include "core/store/AppUpdateSystem.h"
#include "events/model/EventsSystem.h"
#include "events/model/league/AbstractLeaderboardEvent.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Strings.h"
#include "platform/engine/scene/Stage.h"
#include "platform/storage/PreferencesStore.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/popups/FlowPopups.h"
#include "play/ports/IHomeScreen.h"

namespace Tamsel {

namespace {

Message AllLevelsDone() { return {"Congratulations!", "New Levels\nComing Soon!", "Continue"}; }

Message UpdateForLevels() { return {"New Levels!", "Update game for more levels!", "Update"}; }

/// A damaged file of the game's own gives the level at no later try; a published level may be mended.
Message LevelUnreadable(const DamagedLevelFile* damaged) {
  // A null `damaged` means that no damaged file is known for the level, so the text offers a later
  // try instead of a new installation.
  if (!damaged) return {"Error", "This level could not be loaded, please try again later.", "Ok", "Warning"};
  return {"Error",
          fmt::format("This level could not be loaded from {0}, which is damaged. Install the game again to "
                      "mend this.",
                      damaged->Path),
          "Ok", "Warning"};
}

}  // namespace

Task<> PlayEntry::OnPlayButtonClicked() {
  // `_press` holds the running press, so a second tap during a popup or a fetch gets an empty task
  // and starts nothing. The phase check also turns presses away once an attempt has begun.
  if (!_press.IsDone() || _context.Phase != LevelPhase::AtHome) return {};
  _press = _context.Attempt("start playing", Route());
  return _press;
}

Task<> PlayEntry::Route() {
  using enum LeaderboardEventState;
  // The league may be missing; it then counts as UnAccessible, and the choice falls to the
  // catalogue.
  auto* league = _context.Events.GetGameplayEventById<AbstractLeaderboardEvent>(LiveEventId::league_event);
  const LeaderboardEventState state = league ? league->EventState() : UnAccessible;
  // Joinable is tested before the catalogue, so the offer to join comes first even while levels
  // are left. Only a league that was found can give this state, so the pointer handed on is not
  // null.
  if (state == Joinable) {
    co_await JoinLeague(league);
  } else if (state == Claimable || state == Finished) {
    co_await ShowMessage(&_context.Ui, AllLevelsDone());
  } else if (state == InProgress || !_context.Levels.CompletedAllLevels() ||
             _context.Levels.LevelCount() == 0) {
    // Without any level, as when the game's files are damaged, the reading of the level says why none starts.
    co_await StartLevelNormally();
  } else if (league && league->CurrentEvent()) {
    co_await OnLevelsExhausted(league->CurrentEvent()->AdditionalProperties.ValueOr("min_level"));
  } else {
    // The league keeps asking for its record, and a round counts only in its period.
    _context.Logger.Warn("No round can be played while the Vovidi Vareruz event could not be read.");
    co_await ShowConnectionLost(&_context.Ui);
  }
}

Task<> PlayEntry::StartLevelNormally() {
  if (!co_await _lives.HasLives()) {
    co_await _lives.ShowNoLivesPopup();
    co_return;
  }
  // Each mode reads the level before it asks or spends anything, so that is where a data error comes from.
  const auto error = co_await ErrorOf(_context.Mode.InitiateLevelSequence());
  // Only a DataError becomes a message about the level. Anything else is thrown on, through Route,
  // to the attempt that wraps the press.
  if (!error) co_return;
  if (!Is<DataError>(error)) std::rethrow_exception(error);
  _context.Logger.Error("Failed to read the level to play, error: {0}", Describe(error));
  co_await ShowMessage(&_context.Ui,
                       LevelUnreadable(_context.Levels.DamagedFileOf(_context.Levels.MaxLevelReached())));
}

Task<> PlayEntry::JoinLeague(AbstractLeaderboardEvent* league) {
  // The roll and the popup are awaited together, so joining is over only when both have finished.
  return WhenAll({league->AttemptRoll(), ShowJoinPopup()});
}

Task<> PlayEntry::ShowJoinPopup() {
  Popups& popups = _context.Ui.GetPopups();
  const auto popup =
      _context.Ui.InstantiatePopup<AbstractPopup<bool>>(PopupsResources::JoinVovidiVareruzPopup);
  co_await popups.OpenAsync(popup);
  co_await popups.InteractAsync(popup);

  // The search takes in inactive objects, so a home screen that is switched off is found too.
  // Without one the popup still runs its course.
  auto* home = FindOnStage<IHomeScreen>(Search::IncludeInactive);
  if (home) {
    // The widgets are hidden and the background is refreshed while the popup is still open; they
    // come back only after it has closed.
    co_await _context.Attempt("hide the home screen's widgets",
                              home->ToggleHomeScreenComponentsVisibility(false, false));
    home->RefreshHomeScreenBackground();
  }
  co_await popups.CloseAsync(popup);
  if (home) co_await home->ToggleHomeScreenComponentsVisibility(true, true);
}

// With level 120 reached and a league minimum of "150", 120 < 150 means new levels. A text that is
// no number counts as 0. Classic mode never fetches: it goes to OfferUpdate either way.
Task<> PlayEntry::OnLevelsExhausted(std::string leagueMinLevel) {
  // The league opens after the last level, so a later opening means that there are more levels somewhere.
  const bool hasNewLevels = _context.Levels.MaxLevelReached() < ParseNumber<int>(leagueMinLevel).value_or(0);
  if (_context.IsClassic()) return OfferUpdate(hasNewLevels);
  if (hasNewLevels) return LookForNewLevels(std::move(leagueMinLevel));
  return ShowMessage(&_context.Ui, AllLevelsDone());
}

// The text is taken by value because OnLevelsExhausted returns before this coroutine has finished;
// a reference to its argument would dangle by the time the fault is written.
Task<> PlayEntry::LookForNewLevels(std::string leagueMinLevel) {
  const auto fetch = _context.Levels.TryFetchNewLevelsAsync();
  // The fetch's result is read only after this wait.
  co_await BehindLoadingPopup(&_context.Ui, fetch);
  if (fetch.Result().NewLevelsFetched) {
    _home.AnnounceLevel();
    co_await Route();
  } else if (fetch.Result().UpdateNeeded) {
    co_await OfferUpdate(true);
  } else {
    const std::string fault = fmt::format(
        "No new levels available, VovidiVareruz min level is: {0} but Levels fetched from quillet are: {1}, "
        "with version: {2}",
        leagueMinLevel, _context.Levels.LevelCount(),
        Preferences().GetInt(LevelCatalogue::kLevelsVersionKey));
    // Reached when the league's minimum promises more levels, yet the fetch brought none and asks
    // for no update. The versions and counts go into the fault to show which side is behind.
    ReportException(std::make_exception_ptr(DataError(fault)));
    _context.Logger.Error("{0}", fault);
  }
}

Task<> PlayEntry::OfferUpdate(bool hasNewLevels) {
  if (co_await ShowMessage(&_context.Ui, hasNewLevels ? UpdateForLevels() : AllLevelsDone()))
    co_await GetSystem<AppUpdateSystem>().UpdateAsync();
}

}  // namespace Tamsel
