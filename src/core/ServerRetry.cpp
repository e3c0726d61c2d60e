#include "core/ServerRetry.h"

#include "platform/backend/BackendErrors.h"
#include "platform/backend/client/RetryScope.h"
#include "platform/backend/system/SinkGroups.h"

namespace Ostrel {

Task<std::exception_ptr> RetryOnNetworkError(IAppLogger* logger, std::string type,
                                             std::function<Task<>()> send) {
  constexpr int kMaxAttempts = 5;
  const RetryScope scope;
  std::exception_ptr error;
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    try {
      co_await scope.Attempt(send);
      co_return nullptr;
    } catch (const std::exception&) {
      error = std::current_exception();
    }
    if (!IsNetworkError(error)) break;
    logger->Warn("Failed to {0} due to network error ({1} / {2})", type, attempt, kMaxAttempts);
  }
  if (IsNetworkError(error)) {
    logger->Error("Failed to {0} due to network error: {1}", type, Describe(error));
  } else {
    logger->Error("Failed to {0}, error: {1}", type, Describe(error));
  }
  ReportException(error);
  co_return error;
}

}  // namespace Ostrel
