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

void GameServerProbe::Start(std::function<Task<>()> ping) {
  Stop();
  _stop = {};
  Watch(std::move(ping), _stop.Token()).Detach();
}

Task<> GameServerProbe::Watch(std::function<Task<>()> ping, CancellationToken stop) {
  while (true) {
    co_await IdleDelay(_intervalSeconds);
    bool answered = false;
    for (int attempt = 0; attempt <= _retries && !answered; ++attempt) {
      stop.ThrowIfCancelled();
      answered = !co_await ErrorOf(ping());
    }
    stop.ThrowIfCancelled();
    SetOnline(answered);
  }
}

}  // namespace Ostrel
