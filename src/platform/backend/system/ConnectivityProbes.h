// The sources that tell whether the game is online.
#pragma once

#include <functional>

#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Ostrel {

/// Starts online.
class ConnectivityProbe {
 public:
  virtual ~ConnectivityProbe() = default;
  bool IsOnline() const { return _online; }
  /// Looks again at once rather than at its next turn, as when another probe finds the line back.
  virtual void CheckNow() {}

  Event<> OnChanged;

 protected:
  void SetOnline(bool online);

 private:
  bool _online = true;
};

/// Says what it is told to.
class ForcedProbe : public ConnectivityProbe {
 public:
  explicit ForcedProbe(bool online) { SetOnline(online); }
  using ConnectivityProbe::SetOnline;
};

/// Follows whether the device has a network at all, asking once a second.
class ReachabilityProbe : public ConnectivityProbe {
 public:
  explicit ReachabilityProbe(std::function<bool()> isReachable);
  ~ReachabilityProbe() override { _stop.Cancel(); }

 private:
  Task<> Watch(std::function<bool()> isReachable, CancellationToken stop);

  CancellationSource _stop;
};

/// Pings the server at an interval; offline once a ping and all its retries have failed.
class GameServerProbe : public ConnectivityProbe {
 public:
  GameServerProbe(float intervalSeconds, int retries)
      : _intervalSeconds(intervalSeconds), _retries(retries) {}
  ~GameServerProbe() override { Stop(); }

  void Start(std::function<Task<>()> ping) { Watch(std::move(ping), /*atOnce=*/false); }
  void Stop() const { _stop.Cancel(); }
  /// Pings now, and goes on at the interval from there. Nothing before `Start`.
  void CheckNow() override;

 private:
  void Watch(std::function<Task<>()> ping, bool atOnce);
  Task<> WatchUntil(std::function<Task<>()> ping, bool atOnce, CancellationToken stop);

  float _intervalSeconds;
  int _retries;
  std::function<Task<>()> _ping;
  CancellationSource _stop;
};

}  // namespace Ostrel
