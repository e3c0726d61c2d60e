// The player's way to reach support.
#pragma once

#include "platform/base/Task.h"

namespace Tamsel {

/// Opens the feedback form that live operations name or, failing that in any way, a prepared mail.
Task<> ContactSupport();

}  // namespace Tamsel
