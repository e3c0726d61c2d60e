// The notifications that call the player back: lives, a daily reminder for a week, and the live events.
#pragma once

#include "platform/base/Namespaces.h"

namespace Tamsel {

/// Replaces everything that was scheduled before.
void ScheduleNotifications();

}  // namespace Tamsel
