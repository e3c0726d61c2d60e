/*
 * Empties the notification schedule and fills it again from three sources: the player's lives, the
 * daily reminders and the live events. Cancelling comes first, since later it would remove what
 * was just scheduled.
 */
#include "app/startup/Reminders.h"

#include "core/Constants.h"
#include "core/notifications/MobileNotificationsSystem.h"
#include "events/model/EventsSystem.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Runtime.h"

namespace Tamsel {

namespace {

constexpr std::chrono::hours kReminderHour{18};
constexpr int kReminderDays = 7;

// The message is built once and captured by value, so the function outlives `title` and `body`. It
// ignores its argument.
MessageFunction LifeNotice(const std::string& title, const std::string& body) {
  return [message = NotificationMessage{title + " " + Constants::UNICODE_HEART, body}](const std::string&) {
    return message;
  };
}

void ScheduleDailyReminders(MobileNotificationsSystem& notifications) {
  using std::chrono::days;
  const DateTime now = UtcNow();
  const TimeSpan offset = Runtime::Current().Calendar().LocalOffset();
  // The day is cut off in local time and the result turned back to UTC. At 20:30 UTC on the 3rd
  // with an offset of +5 hours it is 01:30 on the 4th, so the reminder falls at 18:00 on the 4th,
  // which is 13:00 UTC.
  const DateTime today = std::chrono::floor<days>(now + offset) + kReminderHour - offset;
  for (int day = 0; day < kReminderDays; ++day) {
    const DateTime time = today + days(day);
    // After 18:00 today's reminder is skipped, which leaves six.
    if (now > time) continue;
    // Each day has its own id, from `DAILY_REMINDER` to `DAILY_REMINDER` + 6, so no other
    // notification may use these.
    notifications.ScheduleReminder(
        {.Id = Constants::DAILY_REMINDER + day, .Title = "Marvello", .Body = "It's time to play Marvello!"},
        time);
  }
}

}  // namespace

void ScheduleNotifications() {
  auto& notifications = GetSystem<MobileNotificationsSystem>();
  notifications.CancelAllNotifications();
  notifications.ObserveSystem(
      GetSystem<EnergyService>(),
      {.EnergyAccumulatedFunc = LifeNotice("One Life Refilled!", "Come and play now!"),
       .EnergyMaxFunc =
           LifeNotice("Full Energy Alert!", "All 5 lives restored, ready to solve some puzzles?")});
  ScheduleDailyReminders(notifications);
  GetSystem<EventsSystem>().ScheduleEventNotifications();
}

}  // namespace Tamsel
