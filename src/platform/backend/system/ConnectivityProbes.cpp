/*
 * The two polling probes run detached loops that report through `SetOnline`, which raises
 * `OnChanged` only when the state flips. Cancelling the token ends a loop.
 */
#include "platform/backend/system/ConnectivityProbes.h"

namespace Ostrel {

void ConnectivityProbe::SetOnline(bool online) {
  if (std::exchange(_online, online) != online) OnChanged();
}

ReachabilityProbe::ReachabilityProbe(std::function<bool()> isReachable) {
  Watch(std::move(isReachable), _stop.Token()).Detach();
}

Task<> ReachabilityProbe::Watch(std::function<bool()> isReachable, CancellationToken stop) {
  constexpr float kIntervalSeconds = 1;
  while (!stop.IsCancelled()) {
    SetOnline(isReachable());
    co_await IdleDelay(kIntervalSeconds);
  }
}

void GameServerProbe::CheckNow() {
  if (_ping) Watch(_ping, /*atOnce=*/true);
}

void GameServerProbe::Watch(std::function<Task<>()> ping, bool atOnce) {
  Stop();
  // The new loop needs a fresh source, since the cancelled one would end it at once.
  _stop = {};
  _ping = ping;
  WatchUntil(std::move(ping), atOnce, _stop.Token()).Detach();
}

Task<> GameServerProbe::WatchUntil(std::function<Task<>()> ping, bool atOnce, CancellationToken stop) {
  for (bool first = true;; first = false) {
    if (!first || !atOnce) co_await IdleDelay(_intervalSeconds);
    bool answered = false;
    // With `_retries` at 2, three pings in a row must fail; the first answer ends the attempts.
    for (int attempt = 0; attempt <= _retries && !answered; ++attempt) {
      stop.ThrowIfCancelled();
      answered = !co_await ErrorOf(ping());
    }
    // A ping that outlasts `Stop` must not report.
    stop.ThrowIfCancelled();
    SetOnline(answered);
  }
}

}  // namespace Ostrel
