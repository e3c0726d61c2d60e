// The one retry loop around calls to the backend.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Task.h"

namespace Ostrel {

/// Runs `send` up to five times while it fails on the network; the tries count as one write. Gives the
/// failure that ended it, logged and reported already, or null. `type` follows "Failed to" in the log.
Task<std::exception_ptr> RetryOnNetworkError(IAppLogger* logger, std::string type,
                                             std::function<Task<>()> send);

/// The same for a call with an answer, which it gives. It throws the failure that ended it.
template <class T>
Task<T> AnswerWithRetries(IAppLogger* logger, std::string type, std::function<Task<T>()> send) {
  std::optional<Task<T>> lastTry;
  const auto tryOnce = [&]() -> Task<> { return lastTry.emplace(send()); };
  if (const auto error = co_await RetryOnNetworkError(logger, std::move(type), tryOnce)) {
    std::rethrow_exception(error);
  }
  co_return lastTry->Result();
}

}  // namespace Ostrel
