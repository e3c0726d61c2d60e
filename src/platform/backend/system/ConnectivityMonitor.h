// Online while all of its probes are.
#pragma once

#include <memory>
#include <vector>

#include "platform/backend/system/ConnectivityProbes.h"

namespace Ostrel {

class ConnectivityMonitor {
 public:
  explicit ConnectivityMonitor(std::vector<std::shared_ptr<ConnectivityProbe>> probes);
  ConnectivityMonitor(const ConnectivityMonitor&) = delete;

  bool IsOnline() const;

  Event<bool> OnConnectivityChanged;

 private:
  std::vector<std::shared_ptr<ConnectivityProbe>> _probes;
  // Declared after `_probes`, because its initialiser calls `IsOnline()`, which reads them. Holds
  // the last known overall state, so a second probe going offline raises no event.
  bool _wasOnline;
  Subscriptions _subscriptions;
};

}  // namespace Ostrel
