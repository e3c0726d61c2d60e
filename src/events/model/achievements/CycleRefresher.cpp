#include "events/model/achievements/CycleRefresher.h"

#include "events/model/RefreshWhenOnline.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/base/Log.h"

namespace Tamsel {

void CycleRefresher::Request(int delayMs) {
  if (!_isRefreshing) Refresh(delayMs).Detach();
}

Task<> CycleRefresher::Refresh(int delayMs) {
  _isRefreshing = true;
  if (delayMs > 0) co_await DelayMs(delayMs);
  // The countdowns have run out, so without an answer no event would come back.
  co_await RefreshWhenOnline(&EngineLog(), "the achievements",
                             [this] { return _achievements.RefreshAsync(); });
  _isRefreshing = false;
}

}  // namespace Tamsel
