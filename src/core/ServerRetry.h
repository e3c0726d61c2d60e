// The one retry loop around calls to the backend.
#pragma once

#include <string>

#include "platform/base/Log.h"
#include "platform/base/Task.h"

namespace Ostrel {

/// Runs `send` up to five times while it fails on the network; the tries count as one write. Gives the
/// failure that ended it, logged and reported already, or null. `type` follows "Failed to" in the log.
Task<std::exception_ptr> RetryOnNetworkError(IAppLogger* logger, std::string type,
                                             std::function<Task<>()> send);

}  // namespace Ostrel
