// Refreshes the achievements when an event's countdown ends. All events share one, so that countdowns which
// end together cause a single refresh.
#pragma once

#include "platform/base/Task.h"

namespace Ostrel {
class AchievementService;
}

namespace Tamsel {

class CycleRefresher {
 public:
  explicit CycleRefresher(AchievementService& achievements) : _achievements(achievements) {}

  /// Does nothing while another refresh is waiting or under way.
  void Request(int delayMs);

 private:
  Task<> Refresh(int delayMs);

  AchievementService& _achievements;
  bool _isRefreshing = false;
};

}  // namespace Tamsel
