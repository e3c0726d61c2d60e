/*
 * Runs the league's button, countdown and popups on the home screen. A change of the league, a
 * showing of the screen and a press of the button can all lead to ShowEventPopup, which keeps the
 * running sequence of popups in _popups, so that a second request joins the first. The state of
 * the league is read anew at each step, because it can change while a popup is open.
 */
#include "events/features/league/VovidiVareruzUIHandler.h"

#include "events/features/league/VovidiVareruzClaimPopup.h"
#include "events/features/league/VovidiVareruzInfoPopup.h"
#include "events/model/EventsSystem.h"
#include "events/ui/EventCountdown.h"
#include "events/ui/rewards/ClaimFailure.h"
#include "platform/engine/scene/Stage.h"
#include "play/ports/IHomeScreen.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

void VovidiVareruzUIHandler::Initialize() {
  AbstractEventUIHandler::Initialize();
  _vovidiVareruz = GetSystem<EventsSystem>().GetGameplayEventById<AbstractLeaderboardEvent>(EventId());
  // IsClaimable dereferences the event without a check, so the subscriptions that lead to it are
  // made only when the event exists.
  if (!_vovidiVareruz) return;
  Keep(_vovidiVareruz->Subscribe([this](AbstractLeaderboardEvent&) { OnLeagueChanged().Detach(); }));
  Keep(RouteCountdown<VovidiVareruzUIHandler>(_vovidiVareruz->OnActiveTimerTick, this));
  Listen(EventUIButton().OnClick, [this] { ShowEventPopup(false).Detach(); });
}

Task<> VovidiVareruzUIHandler::OnShown(std::shared_ptr<IEventProgression> progression) {
  co_await AbstractEventUIHandler::OnShown(progression);
  co_await SetEventIconState(progression);
}

// Such as the choice of boosters before a level, which the claim would cover. The league's own table goes on
// to the claim by itself.
Task<> VovidiVareruzUIHandler::OnLeagueChanged() {
  if (IsVisible() && IsClaimable() && _popups.IsDone())
    co_await GetSystem<UISystem>().GetPopups().WhenNoneOpen();
  // The wait may have been long, so visibility and the claim are tested afresh in there. Without a
  // progression it plays no crowns.
  co_await SetEventIconState(nullptr);
}

Task<> VovidiVareruzUIHandler::SetEventIconState(std::shared_ptr<IEventProgression> progression) {
  if (!IsVisible() || !_vovidiVareruz) co_return;
  SetHandlerActive(IsClaimable() || _vovidiVareruz->IsEventInProgress());
  if (IsClaimable()) {
    _timerText->SetText(FormatTimeLeftOnBar(0));
    // Ends only when the popups do, so OnShown lasts until the claim is over, and the background
    // below is refreshed after it.
    co_await ShowEventPopup(false);
  } else if (progression && _vovidiVareruz->IsEventInProgress()) {
    co_await PlayJumpingRewards(JumpingRewardIcon::Crown, progression->TotalCount,
                                progression->CountMultiplier);
  }
  if (auto* home = FindOnStage<IHomeScreen>(Search::IncludeInactive)) home->RefreshHomeScreenBackground();
}

void VovidiVareruzUIHandler::OnDisplayTimer(double leftTime, double, const std::string&) {
  _timerText->SetText(FormatTimeLeftOnBar(IsClaimable() ? 0 : leftTime));
}

Task<> VovidiVareruzUIHandler::ShowEventPopup(bool) {
  if (_vovidiVareruz && _popups.IsDone()) _popups = RunPopups();
  return _popups;
}

// The league may end while its table is open, and the claim then follows.
Task<> VovidiVareruzUIHandler::RunPopups() {
  if (!IsClaimable()) co_await ShowTable();
  if (IsClaimable()) co_await ShowClaim();
}

Task<> VovidiVareruzUIHandler::ShowTable() {
  const auto popup =
      GetSystem<UISystem>().InstantiatePopup<VovidiVareruzInfoPopup>(PopupsResources::VovidiVareruzInfoPopup);
  popup->Initialize();
  return AskWithCountdown(popup, &_vovidiVareruz->OnActiveTimerTick);
}

Task<> VovidiVareruzUIHandler::ShowClaim() {
  UISystem& ui = GetSystem<UISystem>();
  Popups& popups = ui.GetPopups();
  const auto popup = ui.InstantiatePopup<VovidiVareruzClaimPopup>(PopupsResources::VovidiVareruzClaimPopup);
  popup->Initialize(*_vovidiVareruz->CurrentEvent());
  co_await popups.OpenAsync(popup);
  co_await popups.InteractAsync(popup);

  const Task<bool> claim = _vovidiVareruz->ClaimAsync();
  const auto error = co_await ErrorOf(claim);
  // The result is read only when there was no error, and a claim that gives false leaves no prize
  // to show. An error is held back until the popup has closed.
  const auto prize = !error && claim.Result() ? _vovidiVareruz->CurrentEvent()->Reward : std::nullopt;
  // Something else may have closed the popup while the claim was under way.
  if (popups.IsOpen(popup)) co_await popups.CloseAsync(popup);
  if (error) co_await ShowClaimFailure(error);
  if (prize) co_await ShowClaimedRewards({*prize});
}

}  // namespace Tamsel
