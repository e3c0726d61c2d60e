/*
 * Drives an event's progress bar and popup from the event's current stage. `Initialize` binds the
 * handler to its event; after that, `OnShown` and news through `OnNext` both lead to
 * `SetEventBarState`, which either plays a progression or sets the bar at once. While a sequence
 * plays, news is merely noted and replayed as one refresh afterwards. A handler without an event
 * stays uninitialised, and `SetEventBarState` then does nothing.
 */
#include "events/ui/handlers/StageBasedEventUIHandler.h"

#include <algorithm>

#include "events/model/EventsSystem.h"
#include "events/ui/EventCountdown.h"
#include "play/service/BaseGameplaySystem.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

namespace {

PopupsResources::Template InfoPopupOf(LiveEventId id) {
  switch (id) {
    case LiveEventId::block_collection_event:
      return PopupsResources::ZizazAvaruEventInfoPopup;
    case LiveEventId::piggy_party_event:
      return PopupsResources::PiggyPartyEventInfoPopup;
    case LiveEventId::jelly_quest_event:
      return PopupsResources::JellyQuestEventInfoPopup;
    default:
      // An empty template makes `CreateInfoPopup` return null, so no popup opens.
      return {};
  }
}

}  // namespace

void StageBasedEventUIHandler::Initialize() {
  AbstractEventUIHandler::Initialize();
  auto* event = GetSystem<EventsSystem>().GetGameplayEventById<AbstractAchievementEvent>(EventId());
  if (!event || !event->CurrentEvent()) return;
  _achievementEvent = event;
  _eventsBar->Initialize(*event->CurrentEvent());
  ShowCountdownOnBar(&event->OnActiveTimerTick);
  // Subscribing comes last because it calls `OnNext` at once, and that path reads
  // `_achievementEvent`. Before the first `OnShown` the handler does not count as visible, so this
  // call changes nothing.
  Keep(event->Subscribe([this](AbstractAchievementEvent&) { OnNext(); }));
}

void StageBasedEventUIHandler::ShowCountdownOnBar(CountdownTick* tick) {
  _barCountdown = tick ? RouteCountdown<IEventBar>(*tick, _eventsBar) : Subscription();
}

Task<> StageBasedEventUIHandler::OnShown(std::shared_ptr<IEventProgression> progression) {
  co_await AbstractEventUIHandler::OnShown(progression);
  // News of the event waits for the end of the sequence, or it would move the bar under the fill.
  _isPlaying = true;
  // A progression of another type casts to null and so counts as no progress. The error is held
  // back so that `_isPlaying` is cleared and the noted news is shown before it is rethrown.
  const auto error =
      co_await ErrorOf(SetEventBarState(std::dynamic_pointer_cast<AchievementEventProgression>(progression)));
  _isPlaying = false;
  if (std::exchange(_changedWhilePlaying, false)) SetEventBarState(nullptr).Detach();
  if (error) std::rethrow_exception(error);
}

void StageBasedEventUIHandler::OnNext() {
  if (_isPlaying) {
    _changedWhilePlaying = true;
  } else {
    SetEventBarState(nullptr).Detach();
  }
}

Task<> StageBasedEventUIHandler::SetEventBarState(Progression progression) {
  if (!IsVisible() || !IsInitialized()) return {};
  if (progression && !progression->UpdatedStages.empty()) return PlayProgression(std::move(progression));
  const SubAchievementRecord* stage = StageOnShow();
  SetHandlerActive(stage != nullptr);
  if (stage) _eventsBar->SetUpProgressBar(*stage);
  return {};
}

const SubAchievementRecord* StageBasedEventUIHandler::StageOnShow() const {
  return IsEventInProgress() ? &*_achievementEvent->CurrentStage() : nullptr;
}

Task<> StageBasedEventUIHandler::PlayProgression(Progression progression) {
  std::vector<SubAchievementRecord>& stages = progression->UpdatedStages;
  if (!GetNode().IsActive()) {
    SetHandlerActive(true);
    _eventsBar->SetInitialValuesBeforeUpdate(stages.front());
  }
  const auto& current = _achievementEvent->CurrentStage();
  // Lets the fill run on into the stage that comes next: if the level completed stage 2 and stage
  // 3 is now current, {2} becomes {2, 3}. A current stage that is already listed is not added
  // twice.
  if (IsEventInProgress() && std::ranges::count(stages, *current) == 0) stages.push_back(*current);

  co_await PlayProgressEarnedAnimation(progression->TotalCount, progression->CountMultiplier);
  co_await FillBarAndShowClaims(stages);
  // Once the last stage is done, no stage is left to show and the widget hides after its claims.
  if (!StageOnShow()) SetHandlerActive(false);
}

Task<> StageBasedEventUIHandler::FillBarAndShowClaims(std::vector<SubAchievementRecord> stages) {
  std::vector<GrantedReward> claimed;
  for (const SubAchievementRecord& stage : stages) {
    if (stage.IsClaimed() && stage.Reward) claimed.push_back(*stage.Reward);
  }

  // A single claim is shown as soon as its stage is full; several wait for the whole fill.
  bool shown = false;
  IEventBar::StageCallback onStageUpdated;
  if (claimed.size() == 1) {
    onStageUpdated = [&](const SubAchievementRecord& stage) {
      // Later calls find `shown` set, so the reward appears once. The callback refers to locals of
      // this coroutine, so the bar must not call it after the update has finished.
      return stage.IsClaimed() && !std::exchange(shown, true) ? ShowClaimedRewards(claimed) : Task<>();
    };
  }
  co_await _eventsBar->UpdateProgressBar(std::move(stages), onStageUpdated);
  // Covers several claims as well as a single one whose callback did not fire; an empty list makes
  // `ClaimedRewardsFlow::Show` return at once.
  if (!shown) co_await ShowClaimedRewards(claimed);
}

Handle<AbstractEventInfoPopup> StageBasedEventUIHandler::CreateInfoPopup(std::string actionButtonText) {
  const auto popupTemplate = InfoPopupOf(EventId());
  if (!IsEventInProgress() || popupTemplate.empty()) return nullptr;
  const auto popup = GetSystem<UISystem>().InstantiatePopup<AbstractEventInfoPopup>(popupTemplate);
  popup->Initialize({.EventAchievement = *_achievementEvent->CurrentEvent(),
                     .CurrentStage = *_achievementEvent->CurrentStage(),
                     .ActionButtonText = std::move(actionButtonText)});
  return popup;
}

Task<> StageBasedEventUIHandler::ShowEventPopup(bool play) {
  const auto popup = CreateInfoPopup(play ? "Play" : "Continue");
  if (!popup) co_return;
  const bool accepted = co_await AskWithCountdown(popup, &_achievementEvent->OnActiveTimerTick);
  if (accepted && play) GetSystem<BaseGameplaySystem>().OnPlayButtonClicked().Detach();
}

}  // namespace Tamsel
