// The service that holds the live events, keeps their countdowns going and puts each finished level to them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/InitializableSystem.h"
#include "events/model/EventProgression.h"
#include "events/model/EventUpdatePlan.h"
#include "events/model/IGameplayEvent.h"
#include "events/model/UpdateEventRequest.h"
#include "events/model/achievements/CycleRefresher.h"
#include "platform/base/Log.h"

namespace Ostrel {
class EventLeaderboardService;
class GameServerService;
class InventoryService;
}  // namespace Ostrel

namespace Tamsel {

class AbstractAchievementEvent;
class MobileNotificationsSystem;

class EventsSystem : public InitializableSystem, public IPausableSystem {
 public:
  using EventId = LiveEventId;
  using EventType = LiveEventType;

  EventsSystem(IAppLogger& logger, AchievementService& achievements, GameServerService& gameServer,
               InventoryService& inventory, EventLeaderboardService& eventLeaderboards,
               MobileNotificationsSystem& notifications);

  Task<> PauseResumeAsync(bool paused) override;

  /// The achievement events in the backend's order, then the league. An id may have no event.
  std::vector<EventId> GameplayEventIds() const;

  /// Null when there is no such event, or it is no `T`. An event lives as long as this service.
  template <class T = IGameplayEvent>
  T* GetGameplayEventById(EventId id) const {
    const auto found = _gameplayEvents.find(id);
    return found == _gameplayEvents.end() ? nullptr : dynamic_cast<T*>(found->second.get());
  }

  void SetCurrentLevel(int maxLevelReached);
  void OnUpdate();

  /// A request for every event after a win; after a loss, only for a level race that is in progress.
  UpdateEventRequests BuildRequests(const EventLevelResult& level) const;

  struct UpdateOutcome {
    /// None when a write failed and none went through.
    std::optional<EventProgressions> Written;
    /// Every write went through.
    bool Complete = false;
    /// Why a write did not go through; of two, the one that a later try may mend.
    std::exception_ptr Failure;
  };

  /// Writes a level's progress to the backend, and gives what was written: `ApplyUpdate(PlanUpdate(...))`.
  Task<std::optional<EventProgressions>> UpdateEvents(UpdateEventRequests requests);
  /// What the requests would write to the events as they stand: those that are not in progress get nothing.
  EventUpdatePlan PlanUpdate(const UpdateEventRequests& requests) const;
  /// Each write is tried under `RetryPolicies::Network`. The same plan always makes the same writes, so that
  /// under a lasting `RetryScope` they keep their ids in a later launch.
  Task<UpdateOutcome> ApplyUpdate(EventUpdatePlan plan);

  /// 2 while a "block_modifier" item runs, else 1.
  int GetCollectibleModifierMultiplier() const;

  /// Schedules the reminders of the collection event.
  void ScheduleEventNotifications();

 private:
  using Amounts = std::map<EventId, int64_t>;

  Task<> Initialize() override;
  void ReadAchievementEvents();
  std::unique_ptr<AbstractAchievementEvent> CreateEvent(EventId id, const std::string& typeCode);
  void AddLeagueEvent();
  void Add(std::unique_ptr<IGameplayEvent> event);

  // These give none when the write failed, and keep its failure in `failure`. What they give carries the
  // multiplier of the plan, in force at the win, however late it is sent.
  Task<std::optional<EventProgressions>> UpdateLeaderboardEventProgressAsync(Amounts amounts, int multiplier,
                                                                             std::exception_ptr* failure);
  Task<std::optional<EventProgressions>> UpdateAchievementEventProgressAsync(EventUpdatePlan plan,
                                                                             std::exception_ptr* failure);

  IAppLogger& _logger;
  AchievementService& _achievementsSystem;
  GameServerService& _gameServerSystem;
  InventoryService& _inventorySystem;
  EventLeaderboardService& _eventLeaderboardsSystem;
  MobileNotificationsSystem& _notificationSystem;
  CycleRefresher _refresher;
  /// Only ever grows, because the home screen holds on to the events.
  std::map<EventId, std::unique_ptr<IGameplayEvent>> _gameplayEvents;
  std::vector<EventId> _achievementEventIds;
  std::vector<EventId> _leaderboardEventIds;
  int _currentPlayerLevel = 0;
  Subscription _achievementChanges;
  Subscription _resetPayments;
};

}  // namespace Tamsel
