// The retries of calls to the backend whose failures are logged and reported.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/backend/client/BackendService.h"
#include "platform/base/Log.h"
#include "platform/base/Task.h"

namespace Ostrel {

/// Logs a failed try of the call named by `type`, and reports the failure that ends the retries.
void LogFailedTry(IAppLogger* logger, const std::string& type, int tryNumber,
                  const std::exception_ptr& failure, bool tryingAgain);

/// Runs `send` up to `kNetworkTries` times while it fails on the network; the tries count as one write. Gives
/// its answer, or throws the failure that ended it, logged and reported already. `type` follows "Failed to"
/// in the log.
template <class T = void>
Task<T> AnswerWithRetries(IAppLogger* logger, std::string type,
                          std::type_identity_t<std::function<Task<T>()>> send) {
  return WithNetworkRetries<T>(
      std::move(send),
      [logger, type = std::move(type)](int tryNumber, const std::exception_ptr& failure, bool tryingAgain) {
        LogFailedTry(logger, type, tryNumber, failure, tryingAgain);
      });
}

/// The same for a write: gives the failure that ended it, or null.
Task<std::exception_ptr> RetryOnNetworkError(IAppLogger* logger, std::string type,
                                             std::function<Task<>()> send);

}  // namespace Ostrel
