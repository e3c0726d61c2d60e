/*
 * Takes the live events through a showing of the home screen. The handlers are shown one after
 * another, and the rewards claimed on the way are gathered for the steps that follow. Automatic
 * popups and tutorials come in a separate call, which sets _isShown at its end. From then until
 * the hiding, a reward paid at a reset starts its own display; at other times it stays with the
 * service. Initialize must run first, as it fills the handler list and the popup flags.
 */
#include "events/ui/EventsUIManager.h"

#include "core/ServerRetry.h"
#include "events/model/CoinsReceived.h"
#include "events/model/EventsSystem.h"
#include "events/model/quest/LevelProgressionAchievementEvent.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "play/service/BaseGameplaySystem.h"
#include "ui/UISystem.h"

namespace Tamsel {

namespace {

template <class T = AbstractAchievementEvent>
const T* EventInProgress(LiveEventId id) {
  const T* event = GetSystem<EventsSystem>().GetGameplayEventById<T>(id);
  return event && event->IsEventInProgress() ? event : nullptr;
}

/// In progress, and still at the very start of its first stage.
bool IsUntouched(LiveEventId id) {
  const auto* event = EventInProgress(id);
  return event && event->CurrentStage()->PreconditionIds.empty() && event->CurrentStage()->Count == 0;
}

bool IsQuestJoinable() {
  const auto* quest = EventInProgress<LevelProgressionAchievementEvent>(LiveEventId::jelly_quest_event);
  return quest && quest->EventState() == LevelProgressionEventState::Joinable;
}

ITutorialsHandler& Tutorials() { return GetSystem<BaseGameplaySystem>().TutorialsHandler(); }

/// Whether the event has a tutorial, and one is running afterwards.
bool StartTutorialOf(LiveEventId id) {
  const auto* event = EventInProgress(id);
  const std::string tutorialId =
      event ? Tutorials().GetTutorialIdByAchievement(event->CurrentEvent()->Id) : "";
  if (tutorialId.empty()) return false;
  // The tutorial is detached, so the callers go on without waiting for its end.
  Tutorials().RunTutorial(tutorialId).Detach();
  return Tutorials().IsTutorialInProgress();
}

void AppendClaimedRewards(const IEventProgression* progression, std::vector<GrantedReward>& rewards) {
  const auto* ofStages = dynamic_cast<const AchievementEventProgression*>(progression);
  if (!ofStages) return;
  for (const SubAchievementRecord& stage : ofStages->UpdatedStages) {
    if (stage.IsClaimed() && stage.Reward) rewards.push_back(*stage.Reward);
  }
}

}  // namespace

void EventsUIManager::Initialize() {
  const auto* screen = dynamic_cast<const Component*>(GetNode().FindInParents<IScreen>());
  _rewardsData->BindTargets(screen ? screen->GetNode() : GetNode());
  for (IEventUIHandler* handler : GetNode().FindAllInChildren<IEventUIHandler>(Search::IncludeInactive)) {
    // A popup is later looked up by event id alone, so each id may have only one handler. The same
    // insertion marks the automatic popup as not yet shown.
    if (!_attemptShowEventPopupFlags.insert(handler->EventId()).second) {
      throw ArgumentError(std::string("Two handlers show ") + NameOf(handler->EventId()) + ".");
    }
    _eventUiHandlers.emplace_back(handler);
    handler->Initialize();
  }
  Listen(GetSystem<AchievementService>().OnRewardsGrantedAtReset, [this] {
    if (_isShown) ShowRewardsGrantedAtResetWhenIdle();
  });
}

Task<> EventsUIManager::OnShown(std::optional<EventProgressions> stagesProgressed) {
  // Without the codex only the modifiers' durations are missing, which is no reason to hold rewards back.
  if (!_rewardsData->HasCodex()) {
    co_await RetryOnNetworkError(&EngineLog(), "fetch the item codex", [this] { return FetchCodex(); });
  }
  // An error in one handler also ends the steps after it, but it is logged here, so the caller
  // sees a normal finish.
  if (const auto error = co_await ErrorOf(ShowHandlers(stagesProgressed.value_or(EventProgressions())))) {
    EngineLog().Error("Error while showing gameplay events: {0}", Describe(error));
  }
}

Task<> EventsUIManager::FetchCodex() {
  auto codex = co_await GetSystem<InventoryService>().GetItemCodexAsync();
  _rewardsData->SetCodex(std::move(codex));
}

Task<> EventsUIManager::ShowHandlers(EventProgressions progressions) {
  std::vector<GrantedReward> claimed;
  for (const auto& handler : _eventUiHandlers) {
    const auto progression = progressions[handler->EventId()];
    co_await handler->OnShown(progression);
    AppendClaimedRewards(progression.get(), claimed);
  }
  co_await RefreshSystems(std::move(claimed));
  co_await ShowRewardsGrantedAtReset();
  co_await _claimedRewards->OpenLeftoverChests();
}

Task<> EventsUIManager::ShowRewardsGrantedAtReset() {
  std::vector<GrantedReward> atReset = GetSystem<AchievementService>().TakeRewardsGrantedAtReset();
  ReportCoinsReceived(atReset);
  co_await _claimedRewards->Show(std::move(atReset));
}

void EventsUIManager::ShowRewardsGrantedAtResetWhenIdle() {
  // Starts nothing while the last task is unfinished, so two such tasks never overlap.
  if (_rewardsAtReset.IsDone()) _rewardsAtReset = WaitAndShowRewardsGrantedAtReset();
}

Task<> EventsUIManager::WaitAndShowRewardsGrantedAtReset() {
  co_await GetSystem<UISystem>().GetPopups().WhenNoneOpen();
  // The player may have left for a level meanwhile: the next showing takes them.
  if (!_isShown) co_return;
  // This task is kept in _rewardsAtReset and not awaited, so its error has to end in the log here.
  if (const auto error = co_await ErrorOf(ShowRewardsGrantedAtReset()))
    EngineLog().Error("Error while showing the rewards of a season's end: {0}", Describe(error));
}

Task<> EventsUIManager::AttemptShowEventPopups() {
  // An error is held back until _isShown is set and waiting payments are dealt with. Thrown at
  // once, it would leave the flag false and later payments unshown until the next showing.
  const auto error = co_await ErrorOf(ShowDuePopups());
  // From here on a payment at a reset is shown as it comes; one that came during the showing is shown now.
  _isShown = true;
  if (GetSystem<AchievementService>().HasRewardsGrantedAtReset()) ShowRewardsGrantedAtResetWhenIdle();
  if (error) std::rethrow_exception(error);
}

Task<> EventsUIManager::ShowDuePopups() {
  using enum LiveEventId;
  // A tutorial that has started uses up the event's automatic popup, so the popup does not follow
  // at a later call.
  if (StartTutorialOf(block_collection_event)) _attemptShowEventPopupFlags.erase(block_collection_event);
  if (IsUntouched(block_collection_event)) co_await ShowPopupOnce(block_collection_event);
  // The flags of the other events stay set here, so their popups can still come at a later call.
  if (Tutorials().IsTutorialInProgress()) co_return;
  if (IsQuestJoinable()) co_await ShowPopupOnce(jelly_quest_event);
  StartTutorialOf(free_game_pass_event);
  if (IsUntouched(piggy_party_event) && !Tutorials().IsTutorialInProgress()) {
    co_await ShowPopupOnce(piggy_party_event);
  }
}

Task<> EventsUIManager::ShowPopupOnce(LiveEventId id) {
  // Erasing is both the test and the mark: the first call removes the id and goes on, the next
  // removes nothing and ends. Initialize adds ids and handlers together, so an id found here has
  // its handler in the list.
  if (_attemptShowEventPopupFlags.erase(id) == 0) return {};
  const auto handler =
      std::ranges::find(_eventUiHandlers, id, [](const auto& each) { return each->EventId(); });
  return (*handler)->ShowEventPopup(false);
}

void EventsUIManager::OnHidden() {
  // A task still waiting for popups to close sees this when it resumes, and leaves the rewards
  // untaken.
  _isShown = false;
  for (const auto& handler : _eventUiHandlers) handler->OnHidden();
}

Task<> EventsUIManager::SlideAll(Task<> (IEventUIHandler::*slide)(bool), bool animate) {
  std::vector<Task<>> slides;
  slides.reserve(_eventUiHandlers.size());
  // Every handler is called before anything is waited for, so the slides run side by side rather
  // than in turn.
  for (const auto& handler : _eventUiHandlers) slides.push_back((*handler.*slide)(animate));
  return WhenAll(std::move(slides));
}

}  // namespace Tamsel
