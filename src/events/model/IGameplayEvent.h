// What every live event offers to the rest of the game.
#pragma once

#include <cstdint>
#include <string>

#include "core/LiveEventId.h"
#include "platform/base/Event.h"

namespace Tamsel {

struct IUpdateEventRequest;

/// The kind of an event, which decides the kind of request that it reads.
enum class LiveEventType {
  BoardItemCollectionEvent,
  CollectableCollectionEvent,
  LeaderboardEvent,
  LevelProgressionEvent,
};

/// One frame of a countdown: the seconds left, the elapsed share and the formatted time.
using CountdownTick = Event<double, double, const std::string&>;

class IGameplayEvent {
 public:
  virtual ~IGameplayEvent() = default;

  virtual LiveEventId EventId() const = 0;
  virtual LiveEventType EventType() const = 0;
  /// The event is open to this player now.
  virtual bool IsEventActive() const = 0;
  /// The event is active and a level result counts for it now.
  virtual bool IsEventInProgress() const = 0;

  virtual void OnUpdate(float deltaTime) = 0;
  virtual void SetCurrentLevel(int maxLevelReached) = 0;
  virtual void PauseResume(bool pauseStatus) = 0;

  /// What one level adds to this event. The quest also applies the level to its race, so it must not be asked
  /// for a preview.
  virtual int64_t GetEventUpdateAmount(const IUpdateEventRequest& updateRequest, int multiplier) = 0;

  /// Ticks with the countdown to the event's end, not with the wait for its next cycle.
  CountdownTick OnActiveTimerTick;
};

}  // namespace Tamsel
