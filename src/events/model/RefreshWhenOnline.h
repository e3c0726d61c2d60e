// Reading an event's record when nothing else would ask for it again.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Task.h"

namespace Ostrel {
class IAppLogger;
}

namespace Tamsel {

/// Repeats `refresh` under `RetryPolicies::UntilOnline`: for as long as the network fails it. Any other
/// failure is logged and ends it. Never fails.
Task<> RefreshWhenOnline(IAppLogger* logger, std::string what, std::function<Task<>()> refresh);

}  // namespace Tamsel
