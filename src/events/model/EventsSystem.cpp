/*
 * Turns the backend's achievement records into event objects, adds the league, and writes a
 * finished level's progress back in three steps: `BuildRequests` picks the events, `PlanUpdate`
 * fixes the amounts and `ApplyUpdate` sends them. Working out an amount can change an event, so a
 * plan is made once and from then on only sent. The id lists say which events take part now, while
 * the map also keeps events whose record is gone. Scores and achievements are written separately,
 * so one can fail while the other goes through.
 */
#include "events/model/EventsSystem.h"

#include "core/Constants.h"
#include "core/ServerRetry.h"
#include "events/model/EventReminders.h"
#include "events/model/RefreshHoldings.h"
#include "events/model/achievements/BoardItemCollectionAchievementEvent.h"
#include "events/model/achievements/JellyPassAchievementEvent.h"
#include "events/model/league/LeaderboardEvent.h"
#include "events/model/quest/LevelProgressionAchievementEvent.h"
#include "platform/backend/BackendErrors.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/EventLeaderboardService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/base/Runtime.h"

namespace Tamsel {
namespace {

/// Fills the current stage and then those after it. What the last one has no room for is dropped.
StageAmounts ShareOutOverStages(const AbstractAchievementEvent& event, int64_t amount) {
  // With the current stage at 7 of 10, the next one holding 20 and an amount of 8, the shares are
  // 3 and 5. Only the first stage has its count taken off; those after it are taken as empty. An
  // amount of 0 still gives the current stage an entry of 0, and without a current stage the
  // result is empty.
  StageAmounts shares;
  for (const auto* stage = event.CurrentStage() ? &*event.CurrentStage() : nullptr; stage;) {
    const int64_t share = std::min(amount, stage->MaxCount - (shares.empty() ? stage->Count : 0));
    shares[stage->Id] = share;
    amount -= share;
    stage = amount > 0 ? event.GetStageAfter(stage->Id) : nullptr;
  }
  return shares;
}

template <class Progression>
std::shared_ptr<Progression> NewProgression(int64_t amount, int multiplier) {
  auto progression = std::make_shared<Progression>();
  progression->TotalCount = static_cast<int>(amount);
  progression->CountMultiplier = multiplier;
  return progression;
}

}  // namespace

// The services are kept by reference and must outlive this system. The subscription to reset
// payments holds from here on, before `Initialize` has run.
EventsSystem::EventsSystem(IAppLogger& logger, AchievementService& achievements,
                           GameServerService& gameServer, InventoryService& inventory,
                           EventLeaderboardService& eventLeaderboards,
                           MobileNotificationsSystem& notifications)
    : InitializableSystem("EventsSystem"),
      _logger(logger),
      _achievementsSystem(achievements),
      _gameServerSystem(gameServer),
      _inventorySystem(inventory),
      _eventLeaderboardsSystem(eventLeaderboards),
      _notificationSystem(notifications),
      _refresher(achievements) {
  // Wherever the player is, as in the shop: every counter on screen follows what a season's end paid. The
  // home screen shows the rewards themselves.
  _resetPayments = achievements.OnRewardsGrantedAtReset.Subscribe([] { RefreshHoldings().Detach(); });
}

// A failed refresh is held back until the league is added, and then rethrown, so the system is not
// marked as initialized. A further run finds the league's id in the list and does not add it
// twice.
Task<> EventsSystem::Initialize() {
  const auto failure =
      co_await ErrorOf(WithNetworkRetries([this] { return _achievementsSystem.RefreshAsync(); }));
  if (!failure) {
    _achievementChanges =
        _achievementsSystem.Subscribe([this](AchievementService&) { ReadAchievementEvents(); });
  }
  // The league asks for its own record until the line lets it through, and past the last level nothing can
  // be played without it, so it is there even when the achievements could not be read.
  if (_leaderboardEventIds.empty()) AddLeagueEvent();
  if (failure) std::rethrow_exception(failure);
  MarkInitialized();
}

Task<> EventsSystem::PauseResumeAsync(bool paused) {
  for (const auto& [id, event] : _gameplayEvents) event->PauseResume(paused);
  return {};
}

std::vector<LiveEventId> EventsSystem::GameplayEventIds() const {
  std::vector<EventId> ids = _achievementEventIds;
  ids.insert(ids.end(), _leaderboardEventIds.begin(), _leaderboardEventIds.end());
  return ids;
}

// The level is also stored, because an event created later gets it from `Add`.
void EventsSystem::SetCurrentLevel(int maxLevelReached) {
  _currentPlayerLevel = maxLevelReached;
  for (const auto& [id, event] : _gameplayEvents) event->SetCurrentLevel(maxLevelReached);
}

void EventsSystem::OnUpdate() {
  for (const auto& [id, event] : _gameplayEvents) event->OnUpdate(DeltaTime());
}

void EventsSystem::ScheduleEventNotifications() {
  const auto* collection = GetGameplayEventById<AbstractAchievementEvent>(EventId::block_collection_event);
  if (collection && collection->IsEventActive())
    ScheduleCollectionReminders(*collection->CurrentEvent(), _notificationSystem);
}

// Rebuilds the id list from the records at each change, but creates an event only for an id that
// has none yet. An event whose record has gone stays in the map and gets its frames, yet no more
// requests, since `BuildRequests` goes by the lists.
void EventsSystem::ReadAchievementEvents() {
  _achievementEventIds.clear();
  for (const AchievementRecord& achievement : _achievementsSystem.RepeatAchievements()) {
    const auto id = ParseLiveEventId(achievement.Id);
    if (!id || achievement.Category != AbstractAchievementEvent::kAchievementCategory) continue;
    // Listed before the event exists: with a type code that `CreateEvent` does not know, the id
    // stays without an event, and callers must expect null for it.
    _achievementEventIds.push_back(*id);

    if (_gameplayEvents.contains(*id)) continue;
    if (auto event = CreateEvent(*id, achievement.AdditionalProperties.ValueOr("event_type"))) {
      event->Start();
      Add(std::move(event));
    }
  }
}

// The `type_identity` argument only carries the class to build into the lambda. `more` holds what
// a class needs beyond the arguments that all share.
std::unique_ptr<AbstractAchievementEvent> EventsSystem::CreateEvent(EventId id, const std::string& typeCode) {
  const auto create = [&]<class T>(std::type_identity<T>, auto&... more) {
    return std::make_unique<T>(id, _achievementsSystem, _refresher, more...);
  };
  if (typeCode == "BCE") return create(std::type_identity<BoardItemCollectionAchievementEvent>());
  if (typeCode == "CCE") return create(std::type_identity<CollectableCollectionAchievementEvent>());
  if (typeCode == "FGPE") return create(std::type_identity<FreeJellyPassAchievementEvent>());
  if (typeCode == "PGPE") return create(std::type_identity<PremiumJellyPassAchievementEvent>());
  if (typeCode == "LPE")
    return create(std::type_identity<LevelProgressionAchievementEvent>(), _gameServerSystem, _logger);
  return nullptr;
}

void EventsSystem::AddLeagueEvent() {
  constexpr EventId kLeague = EventId::league_event;
  // An achievement event that already has this id keeps it. The league is then left out, and its
  // id list stays empty.
  if (_gameplayEvents.contains(kLeague)) {
    return _logger.Error("Something went wrong getting leaderboard event of type {0}\n error: {1}",
                         NameOf(kLeague), "An achievement has the same id.");
  }
  Add(std::make_unique<LeaderboardEvent>(kLeague, _eventLeaderboardsSystem, _logger));
  _leaderboardEventIds = {kLeague};
}

void EventsSystem::Add(std::unique_ptr<IGameplayEvent> event) {
  event->SetCurrentLevel(_currentPlayerLevel);
  const EventId id = event->EventId();
  _gameplayEvents.emplace(id, std::move(event));
}

int EventsSystem::GetCollectibleModifierMultiplier() const {
  const auto end = _inventorySystem.LastEndTimeSec(Constants::BLOCK_MODIFIER_ITEM_CATEGORY);
  // The second in which the last item ends still counts. Without such an item the result is 1.
  return end && *end >= static_cast<double>(ToUnixSeconds(UtcNow())) ? 2 : 1;
}

UpdateEventRequests EventsSystem::BuildRequests(const EventLevelResult& level) const {
  UpdateEventRequests requests;
  for (const EventId id : GameplayEventIds()) {
    const IGameplayEvent* event = GetGameplayEventById(id);
    if (!event) continue;
    // A lost level matters to a race too, so its request goes out with `LevelWon` false. After a
    // win, events that are not in progress get a request as well, and `PlanUpdate` passes over
    // them.
    const bool isRacing =
        event->EventType() == EventType::LevelProgressionEvent && event->IsEventInProgress();
    if (level.LevelWon || isRacing) requests.push_back(BuildUpdateRequest(*event, level));
  }
  return requests;
}

Task<std::optional<EventProgressions>> EventsSystem::UpdateEvents(UpdateEventRequests requests) {
  co_return (co_await ApplyUpdate(PlanUpdate(requests))).Written;
}

// Despite the const, this is no preview: asking the quest for its amount applies the level to its
// race. Call it once for each finished level, and hand the same plan to every later try.
EventUpdatePlan EventsSystem::PlanUpdate(const UpdateEventRequests& requests) const {
  EventUpdatePlan plan{.Multiplier = GetCollectibleModifierMultiplier()};
  for (const auto& request : requests) {
    IGameplayEvent* event = GetGameplayEventById(request->EventId);
    // Tested before the amount is asked for, so that an event not in progress is left unchanged.
    if (!event || !event->IsEventInProgress()) continue;
    const bool isLeaderboard = event->EventType() == EventType::LeaderboardEvent;
    Amounts& amounts = isLeaderboard ? plan.Scores : plan.Points;
    // Stands before the amount as well, so that a second request cannot apply the level to the
    // same event again.
    if (amounts.contains(request->EventId))
      throw ArgumentError(fmt::format("There are two requests for {0}.", NameOf(request->EventId)));
    const int64_t amount = amounts[request->EventId] = event->GetEventUpdateAmount(*request, plan.Multiplier);
    // Whatever is no leaderboard event must derive from `AbstractAchievementEvent`, or the cast
    // throws.
    if (!isLeaderboard)
      plan.Shares[request->EventId] =
          ShareOutOverStages(dynamic_cast<AbstractAchievementEvent&>(*event), amount);
  }
  return plan;
}

Task<EventsSystem::UpdateOutcome> EventsSystem::ApplyUpdate(EventUpdatePlan plan) {
  std::exception_ptr scoreFailure;
  std::exception_ptr fillFailure;
  // The scores are copied out of the plan here, so this call has to come before the one that moves
  // the plan away.
  auto scored = co_await UpdateLeaderboardEventProgressAsync(plan.Scores, plan.Multiplier, &scoreFailure);
  auto filled = co_await UpdateAchievementEventProgressAsync(std::move(plan), &fillFailure);
  const std::exception_ptr failure = MayGoThroughLater(scoreFailure) ? scoreFailure : fillFailure;

  // What was written has paid its rewards, so it is shown even when the other write failed.
  EventProgressions written;
  if (scored) written.merge(*scored);
  if (filled) written.merge(*filled);
  // Tells "nothing went through" from "nothing to write". If the achievements fail and there were
  // no scores, `Written` is none; if both writes succeed without progress, it is an empty map.
  if ((!scored || !filled) && written.empty()) co_return UpdateOutcome{.Failure = failure};
  // Perhaps only the answers were lost. A caller who is given a result does not look again itself.
  if (!filled) _refresher.Request(0);
  co_return UpdateOutcome{.Written = std::move(written), .Complete = scored && filled, .Failure = failure};
}

Task<std::optional<EventProgressions>> EventsSystem::UpdateLeaderboardEventProgressAsync(
    Amounts amounts, int multiplier, std::exception_ptr* failure) {
  // An empty map, not none, since having no scores to send counts as success.
  if (amounts.empty()) co_return EventProgressions();
  const auto sendScores = [&] {
    // The tasks are made inside the lambda, so each try awaits new ones. `amounts` is the
    // coroutine's own copy and lasts through all tries.
    std::vector<Task<>> writes;
    for (const auto& [id, score] : amounts)
      writes.push_back(_eventLeaderboardsSystem.UpdateAsync(NameOf(id), score));
    return WhenAll(std::move(writes));
  };
  *failure = co_await RetryOnNetworkError(&_logger, "update leaderboard event", sendScores);
  if (*failure) co_return std::nullopt;

  EventProgressions progressions;
  for (const auto& [id, score] : amounts)
    progressions[id] = NewProgression<LeaderBoardEventProgression>(score, multiplier);
  co_return progressions;
}

Task<std::optional<EventProgressions>> EventsSystem::UpdateAchievementEventProgressAsync(
    EventUpdatePlan plan, std::exception_ptr* failure) {
  // The stages of all events go out in one call, keyed by stage id alone. Two events must not
  // share a stage id, or the later share would replace the earlier.
  StageAmounts update;
  for (const auto& [id, amount] : plan.Points) {
    for (const auto& [stageId, share] : plan.Shares[id]) update[stageId] = share;
  }
  const auto sendUpdate = [&] { return _achievementsSystem.UpdateAchievementsAsync(update); };
  *failure = co_await RetryOnNetworkError(&_logger, "update achievements", sendUpdate);
  if (*failure) {
    // If only the answers were lost, rewards have been paid. The home screen opens the chests it knows of.
    co_await RefreshHoldings();
    co_return std::nullopt;
  }

  EventProgressions progressions;
  // The events are looked up after the write, so that the stages copied here show their new
  // counts. An event without a current record is left out of the result, although its points were
  // sent.
  for (const auto& [id, amount] : plan.Points) {
    const auto* event = GetGameplayEventById<AbstractAchievementEvent>(id);
    if (!event || !event->CurrentEvent()) continue;
    const auto& record = event->CurrentEvent();
    auto progression = NewProgression<AchievementEventProgression>(amount, plan.Multiplier);
    for (const auto& [stageId, share] : plan.Shares[id]) {
      if (const auto* stage = record->FindStage(stageId)) progression->UpdatedStages.push_back(*stage);
    }
    progressions[id] = std::move(progression);
  }
  co_return progressions;
}

}  // namespace Tamsel
