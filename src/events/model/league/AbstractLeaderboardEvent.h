// Base of a live event that follows an event leaderboard: join a period, score in it, claim a prize by rank.
#pragma once

#include <optional>
#include <string_view>

#include "events/model/EventCountdowns.h"
#include "events/model/IGameplayEvent.h"
#include "platform/backend/records/EventLeaderboardState.h"
#include "platform/backend/system/ObservableSystemBase.h"
#include "platform/base/Task.h"

namespace Ostrel {
class EventLeaderboardService;
}

namespace Tamsel {

enum class LeaderboardEventState { UnAccessible = -1, Joinable, InProgress, Claimable, Finished };

std::string_view NameOf(LeaderboardEventState state);

/// Its observers are called each time its record is replaced.
class AbstractLeaderboardEvent : public IGameplayEvent,
                                 public ObservableSystemBase<AbstractLeaderboardEvent> {
 public:
  using LeaderboardEventState = Tamsel::LeaderboardEventState;

  /// Starts to fetch the leaderboard, and is `UnAccessible` until it arrives.
  AbstractLeaderboardEvent(LiveEventId eventId, EventLeaderboardService& leaderboards, IAppLogger& logger);

  LiveEventId EventId() const override { return _eventId; }
  bool IsEventActive() const override;
  bool IsEventInProgress() const override { return EventState() == LeaderboardEventState::InProgress; }
  void OnUpdate(float deltaTime) override { _countdowns.OnUpdate(deltaTime); }
  void SetCurrentLevel(int maxLevelReached) override { _currentPlayerLevel = maxLevelReached; }
  void PauseResume(bool pauseStatus) override;

  LeaderboardEventState EventState() const;
  /// The record of the last fetch, roll, claim or submitted score. Copy it to keep it across a wait.
  const std::optional<EventLeaderboardState>& CurrentEvent() const { return _currentEvent; }

  /// Both answer false in the wrong state, and fail when the backend does.
  virtual Task<bool> AttemptRoll();
  virtual Task<bool> ClaimAsync();

 private:
  using Call = Task<EventLeaderboardState> (EventLeaderboardService::*)(std::string id);

  /// The period of the record is over by the clock.
  bool HasPeriodEnded() const;
  void OnPeriodEnded();
  Task<> Write(std::string what, Call call);
  Task<> RefreshAsync();
  Task<> Adopt(Task<EventLeaderboardState> answer);
  void SetupTimer();

  LiveEventId _eventId;
  EventLeaderboardService& _eventLeaderboardsSystem;
  IAppLogger& _logger;
  std::optional<EventLeaderboardState> _currentEvent;
  int _currentPlayerLevel = 0;
  bool _isRefreshing = false;
  EventCountdowns _countdowns;
};

}  // namespace Tamsel
