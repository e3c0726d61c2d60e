// The two countdowns of a recurring event: to the end of its cycle, and from there to the start of the next.
#pragma once

#include <cstdint>
#include <functional>

#include "core/time/Timer.h"
#include "events/model/IGameplayEvent.h"

namespace Tamsel {

class EventCountdowns {
 public:
  /// Only the countdown to the end raises `tick`.
  EventCountdowns(CountdownTick& tick, std::function<void()> onEnded, std::function<void()> onReset);
  EventCountdowns(const EventCountdowns&) = delete;

  void CountToEnd(int64_t seconds) { Run(_eventTimer, seconds); }
  void CountToReset(int64_t seconds) { Run(_resetTimer, seconds); }
  void Drop();
  void OnUpdate(float deltaTime);

  /// Frames stand still in the background: sets the active countdown by the clock again, and finishes it at
  /// once when its moment has passed.
  void CatchUp(int64_t endTimeSec, int64_t resetTimeSec);

 private:
  void Run(Timer& timer, int64_t seconds);

  Timer _eventTimer{"EventTimer", 0, false};
  Timer _resetTimer{"ResetTimer", 0, false};
  Timer* _currentActiveTimer = nullptr;
  Subscriptions _listeners;
};

}  // namespace Tamsel
