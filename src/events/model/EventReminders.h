// The local notifications that remind the player of the collection event.
#pragma once

#include "platform/backend/records/AchievementRecord.h"

namespace Tamsel {

class MobileNotificationsSystem;

/// Three days and one day before the cycle ends, as far as that lies ahead, and at the start of the next.
void ScheduleCollectionReminders(const AchievementRecord& collection,
                                 MobileNotificationsSystem& notifications);

}  // namespace Tamsel
