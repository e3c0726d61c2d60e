#include "events/model/league/AbstractLeaderboardEvent.h"

#include "core/ServerRetry.h"
#include "events/model/EventProperties.h"
#include "events/model/RefreshWhenOnline.h"
#include "platform/backend/services/EventLeaderboardService.h"
#include "platform/base/Clock.h"

namespace Tamsel {

std::string_view NameOf(LeaderboardEventState state) {
  constexpr std::array kNames = {"UnAccessible", "Joinable", "InProgress", "Claimable", "Finished"};
  return kNames.at(static_cast<int>(state) - static_cast<int>(LeaderboardEventState::UnAccessible));
}

AbstractLeaderboardEvent::AbstractLeaderboardEvent(LiveEventId eventId, EventLeaderboardService& leaderboards,
                                                   IAppLogger& logger)
    : _eventId(eventId),
      _eventLeaderboardsSystem(leaderboards),
      _logger(logger),
      _countdowns(OnActiveTimerTick, [this] { OnPeriodEnded(); }, [this] { RefreshAsync().Detach(); }) {
  RefreshAsync().Detach();
}

bool AbstractLeaderboardEvent::IsEventActive() const {
  return _currentEvent && IsEventOpenAtLevel(_currentEvent->AdditionalProperties, _currentPlayerLevel);
}

LeaderboardEventState AbstractLeaderboardEvent::EventState() const {
  if (_currentEvent && _currentEvent->CanClaim) return LeaderboardEventState::Claimable;
  if (!IsEventActive()) return LeaderboardEventState::UnAccessible;
  if (_currentEvent->CanRoll) return LeaderboardEventState::Joinable;
  return _currentEvent->IsActive && !HasPeriodEnded() ? LeaderboardEventState::InProgress
                                                      : LeaderboardEventState::Finished;
}

// The backend's record says so once it is fetched again, but until then, as on a bad line, a level won would
// score in a period that no longer takes scores.
bool AbstractLeaderboardEvent::HasPeriodEnded() const {
  return _currentEvent && ToUnixSeconds(UtcNow()) >= _currentEvent->EndTimeSec;
}

void AbstractLeaderboardEvent::OnPeriodEnded() {
  // The state has changed with the clock, before any new record.
  NotifyObservers();
  RefreshAsync().Detach();
}

void AbstractLeaderboardEvent::PauseResume(bool pauseStatus) {
  if (!pauseStatus && _currentEvent)
    _countdowns.CatchUp(_currentEvent->EndTimeSec, _currentEvent->ExpiryTimeSec);
}

Task<bool> AbstractLeaderboardEvent::AttemptRoll() {
  if (EventState() != LeaderboardEventState::Joinable) {
    _logger.Error("Event is not joinable, current state: {0}", NameOf(EventState()));
    co_return false;
  }
  co_await Write("join a leaderboard event", &EventLeaderboardService::RollAsync);
  co_return true;
}

Task<bool> AbstractLeaderboardEvent::ClaimAsync() {
  if (EventState() != LeaderboardEventState::Claimable) {
    _logger.Error("Event is not claimable, current state: {0}", NameOf(EventState()));
    co_return false;
  }
  co_await Write("claim a leaderboard event", &EventLeaderboardService::ClaimAsync);
  co_return true;
}

Task<> AbstractLeaderboardEvent::Write(std::string what, Call call) {
  return Adopt(AnswerWithRetries<EventLeaderboardState>(&_logger, std::move(what), [this, call] {
    return (_eventLeaderboardsSystem.*call)(NameOf(_eventId));
  }));
}

// Past the last level nothing can be played without a current record, so this waits the network out.
Task<> AbstractLeaderboardEvent::RefreshAsync() {
  if (std::exchange(_isRefreshing, true)) co_return;
  co_await RefreshWhenOnline(&_logger, NameOf(_eventId),
                             [this] { return Adopt(_eventLeaderboardsSystem.GetAsync(NameOf(_eventId))); });
  _isRefreshing = false;
}

Task<> AbstractLeaderboardEvent::Adopt(Task<EventLeaderboardState> answer) {
  _currentEvent = co_await answer;
  SetupTimer();
  NotifyObservers();
}

void AbstractLeaderboardEvent::SetupTimer() {
  const int64_t now = ToUnixSeconds(UtcNow());
  if (now < _currentEvent->EndTimeSec) return _countdowns.CountToEnd(_currentEvent->EndTimeSec - now);

  // The record of a period that waits for its claim keeps its old times, so whole periods are added to them.
  int64_t left = _currentEvent->ExpiryTimeSec - now;
  const int64_t period =
      NumberProperty<int64_t>(_currentEvent->AdditionalProperties, "full_duration").value_or(0);
  if (left < 1 && period > 0) left = period + left % period;
  _countdowns.CountToReset(left);
}

}  // namespace Tamsel
