#include "events/model/RefreshWhenOnline.h"

#include "platform/backend/BackendErrors.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"

namespace Tamsel {

Task<> RefreshWhenOnline(IAppLogger* logger, std::string what, std::function<Task<>()> refresh) {
  constexpr int kTriesAtOnce = 5;
  constexpr float kPauseSeconds = 5;
  for (int tries = 1;; ++tries) {
    const auto error = co_await ErrorOf(refresh());
    if (!error) co_return;
    if (!IsNetworkError(error)) {
      logger->Error("Failed to refresh {0}, error: {1}", what, Describe(error));
      co_return;
    }
    if (tries == kTriesAtOnce) logger->Warn("Waiting for the network to refresh {0}", what);
    if (tries >= kTriesAtOnce) co_await IdleDelay(kPauseSeconds);
  }
}

}  // namespace Tamsel
