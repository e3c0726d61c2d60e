// Reports the player's enrolment in each live-operations experiment, once for every variant they are given.
#pragma once

#include "platform/base/Task.h"

namespace Tamsel {

Task<> SendABTestEnterEventIfAny();

}  // namespace Tamsel
