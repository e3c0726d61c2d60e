// The one retry loop around calls to the backend.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/backend/client/RetryScope.h"
#include "platform/base/Log.h"
#include "platform/base/Task.h"

namespace Ostrel {

namespace Detail {
/// After the `attempt`th try failed with `error`: whether to try again. Logs the failure, and reports the one
/// that ends the loop.
bool TriesAgainAfter(IAppLogger* logger, const std::string& type, int attempt,
                     const std::exception_ptr& error);
}  // namespace Detail

/// Runs `send` up to five times while it fails on the network; the tries count as one write. Gives its
/// answer, or throws the failure that ended it, logged and reported already. `type` follows "Failed to" in
/// the log.
template <class T = void>
Task<T> AnswerWithRetries(IAppLogger* logger, std::string type,
                          std::type_identity_t<std::function<Task<T>()>> send) {
  const RetryScope scope;
  for (int attempt = 1;; ++attempt) {
    std::exception_ptr error;
    try {
      co_return co_await scope.Attempt<T>(send);
    } catch (const std::exception&) {
      error = std::current_exception();
    }
    if (!Detail::TriesAgainAfter(logger, type, attempt, error)) std::rethrow_exception(error);
  }
}

/// The same for a write: gives the failure that ended it, or null.
Task<std::exception_ptr> RetryOnNetworkError(IAppLogger* logger, std::string type,
                                             std::function<Task<>()> send);

}  // namespace Ostrel
