#include "events/model/achievements/CycleRefresher.h"

#include "platform/backend/services/AchievementService.h"

namespace Tamsel {

void CycleRefresher::Request(int delayMs) {
  if (!_isRefreshing) Refresh(delayMs).Detach();
}

Task<> CycleRefresher::Refresh(int delayMs) {
  _isRefreshing = true;
  if (delayMs > 0) co_await DelayMs(delayMs);
  const auto error = co_await ErrorOf(_achievements.RefreshAsync());
  _isRefreshing = false;
  if (error) std::rethrow_exception(error);
}

}  // namespace Tamsel
