// Calls to the backend that the game can do without.
#pragma once

#include <string>

#include "platform/base/Task.h"

namespace Ostrel {

/// Ends with `call`. Losing it on the network is only a warning, in which `what` follows "Failed to".
Task<> WarnOfNetworkError(std::string what, Task<> call);

/// The same, detached.
void RunInBackground(std::string what, Task<> call);

}  // namespace Ostrel
