/*
 * Runs the two timers of an event's cycle; the one started last is the active one. Nothing here
 * starts the next countdown when one finishes: that is left to the handlers. `CatchUp` sets just
 * the active timer, and does nothing after `Drop`.
 */
#include "events/model/EventCountdowns.h"

#include "platform/base/Clock.h"

namespace Tamsel {

EventCountdowns::EventCountdowns(CountdownTick& tick, std::function<void()> onEnded,
                                 std::function<void()> onReset) {
  _listeners += _eventTimer.OnDisplayTimer.Subscribe(std::ref(tick));
  _listeners += _eventTimer.OnTimerFinished.Subscribe(std::move(onEnded));
  _listeners += _resetTimer.OnTimerFinished.Subscribe(std::move(onReset));
}

void EventCountdowns::Drop() {
  _eventTimer.Stop();
  _resetTimer.Stop();
  _currentActiveTimer = nullptr;
}

// The reset timer goes first, so that a wait started by the event timer's end in this frame loses
// none of `deltaTime`.
void EventCountdowns::OnUpdate(float deltaTime) {
  _resetTimer.OnUpdate(deltaTime);
  _eventTimer.OnUpdate(deltaTime);
}

void EventCountdowns::CatchUp(int64_t endTimeSec, int64_t resetTimeSec) {
  if (!_currentActiveTimer) return;
  Timer& timer = *_currentActiveTimer;
  const int64_t left = (&timer == &_eventTimer ? endTimeSec : resetTimeSec) - ToUnixSeconds(UtcNow());
  Run(timer, left);
  // At 40 seconds overdue `Run` has set 0, and this empty step ends the timer without waiting for
  // a frame.
  if (left < 1) timer.OnUpdate(0);
}

void EventCountdowns::Run(Timer& timer, int64_t seconds) {
  timer.Restart(static_cast<double>(std::max<int64_t>(seconds, 0)));
  _currentActiveTimer = &timer;
}

}  // namespace Tamsel
