// Tells the player that a claim did not reach the backend. The reward can be claimed again.
#pragma once

#include "platform/base/Task.h"

namespace Tamsel {

Task<> ShowClaimFailure(std::exception_ptr error);

}  // namespace Tamsel
