#include "core/ServerRetry.h"

#include "platform/backend/BackendErrors.h"
#include "platform/backend/system/SinkGroups.h"

namespace Ostrel {

bool Detail::TriesAgainAfter(IAppLogger* logger, const std::string& type, int attempt,
                             const std::exception_ptr& error) {
  constexpr int kMaxAttempts = 5;
  const bool network = IsNetworkError(error);
  if (network) logger->Warn("Failed to {0} due to network error ({1} / {2})", type, attempt, kMaxAttempts);
  if (network && attempt < kMaxAttempts) return true;
  if (network) {
    logger->Error("Failed to {0} due to network error: {1}", type, Describe(error));
  } else {
    logger->Error("Failed to {0}, error: {1}", type, Describe(error));
  }
  ReportException(error);
  return false;
}

Task<std::exception_ptr> RetryOnNetworkError(IAppLogger* logger, std::string type,
                                             std::function<Task<>()> send) {
  return ErrorOf(AnswerWithRetries<>(logger, std::move(type), std::move(send)));
}

}  // namespace Ostrel
