/*
 * Logs the failed tries of backend calls and hands a write's final failure back as a value.
 */
#include "core/ServerRetry.h"

#include "platform/backend/BackendErrors.h"
#include "platform/backend/system/SinkGroups.h"

namespace Ostrel {

void LogFailedTry(IAppLogger* logger, const std::string& type, int tryNumber,
                  const std::exception_ptr& failure, bool tryingAgain) {
  const bool network = IsNetworkError(failure);
  if (network) logger->Warn("Failed to {0} due to network error ({1} / {2})", type, tryNumber, kNetworkTries);
  // A failure that will be retried ends here, so only the last one is logged as an error and
  // reported.
  if (tryingAgain) return;
  if (network) {
    logger->Error("Failed to {0} due to network error: {1}", type, Describe(failure));
  } else {
    logger->Error("Failed to {0}, error: {1}", type, Describe(failure));
  }
  ReportException(failure);
}

Task<std::exception_ptr> RetryOnNetworkError(IAppLogger* logger, std::string type,
                                             std::function<Task<>()> send) {
  // `ErrorOf` catches what the retries throw, so callers must check the result.
  return ErrorOf(AnswerWithRetries<>(logger, std::move(type), std::move(send)));
}

}  // namespace Ostrel
