#include "platform/backend/system/ConnectivityMonitor.h"

#include <algorithm>

namespace Ostrel {

ConnectivityMonitor::ConnectivityMonitor(std::vector<std::shared_ptr<ConnectivityProbe>> probes)
    : _probes(std::move(probes)), _wasOnline(IsOnline()) {
  for (const auto& probe : _probes) {
    _subscriptions += probe->OnChanged.Subscribe([this, changed = probe.get()] {
      const bool online = IsOnline();
      if (std::exchange(_wasOnline, online) != online) OnConnectivityChanged(online);
      // The device's network is back: the others need not wait for their turn to find the line back too.
      if (!online && changed->IsOnline()) {
        for (const auto& other : _probes) {
          if (!other->IsOnline()) other->CheckNow();
        }
      }
    });
  }
}

bool ConnectivityMonitor::IsOnline() const {
  return std::ranges::all_of(_probes, &ConnectivityProbe::IsOnline);
}

}  // namespace Ostrel
