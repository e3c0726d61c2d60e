/*
 * Schedules up to three reminders from the two times in the collection's record, its end and its
 * reset. Each has an id of its own.
 */
#include "events/model/EventReminders.h"

#include "core/Constants.h"
#include "core/notifications/MobileNotificationsSystem.h"

namespace Tamsel {

void ScheduleCollectionReminders(const AchievementRecord& collection,
                                 MobileNotificationsSystem& notifications) {
  // Without a platform object nothing is scheduled.
  if (!notifications.Platform()) return;
  const auto remind = [&](DateTime time, int id, const char* title, const char* emoji, const char* body) {
    notifications.ScheduleReminder({.Id = id, .Title = fmt::format("{} {}", title, emoji), .Body = body},
                                   time);
  };

  const DateTime end = FromUnixSeconds(collection.ExpireTimeSec);
  // With two days left this moment is already past, so the reminder is skipped, while the one for
  // the last day is still scheduled.
  if (const DateTime time = end - std::chrono::days(3); UtcNow() < time) {
    remind(time, Constants::THREE_DAYS_LEFT, "Last 3 days to go!", Constants::UNICODE_MIRROR_BALL,
           "Collect Jellies and claim your rewards!");
  }
  if (const DateTime time = end - std::chrono::days(1); UtcNow() < time) {
    remind(time, Constants::ONE_DAY_LEFT, "One more day to go!", Constants::UNICODE_TROPHY,
           "Last day to collect Jellies and claim your rewards!");
  }
  // Not checked against the clock, unlike the two above: the caller passes a record whose reset is
  // still to come.
  remind(FromUnixSeconds(collection.ResetTimeSec), Constants::EVENT_STARTED, "Zivoz Ozoze has started!",
         Constants::UNICODE_WRAPPED_GIFT, "Collect Jellies and claim amazing rewards!");
}

}  // namespace Tamsel
