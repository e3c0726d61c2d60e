/*
 * Runs a refresh until it succeeds or fails for a reason other than the network, and turns that
 * failure into a log line. `logger` must not be null and must outlive the wait.
 */
#include "events/model/RefreshWhenOnline.h"

#include "platform/backend/client/RetryPolicies.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"

namespace Tamsel {

Task<> RefreshWhenOnline(IAppLogger* logger, std::string what, std::function<Task<>()> refresh) {
  const auto waiting = [logger, what](int tryNumber, const std::exception_ptr& /*failure*/,
                                      bool tryingAgain) {
    // Equality, not "at least", so a long outage is logged once and not at each try.
    if (tryingAgain && tryNumber == RetryPolicies::UntilOnline.triesAtOnce)
      logger->Warn("Waiting for the network to refresh {0}", what);
  };
  const auto error =
      co_await ErrorOf(RetryOnNetwork<>(RetryPolicies::UntilOnline, std::move(refresh), waiting));
  if (error) logger->Error("Failed to refresh {0}, error: {1}", what, Describe(error));
}

}  // namespace Tamsel
