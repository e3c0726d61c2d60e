/*
 * Turns a pending notification into a record that can be kept as JSON, and back again. `From`
 * counts the delivery time from the start of the local calendar, and `GetNotification` adds that
 * count to the same start, each asking for the local offset anew. The JSON functions carry the
 * count unchanged.
 */
#include "core/notifications/SerializablePendingNotification.h"

#include "core/JsonMembers.h"
#include "platform/base/Runtime.h"

namespace Tamsel {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// The instant at which the local calendar began.
DateTime TicksOrigin() {
  using namespace std::chrono;
  // With an offset of +2 h, a delivery at 12:00 UTC is stored as 14:00. Read back at +1 h it
  // becomes 13:00 UTC, which is again 14:00 on the local clock.
  return sys_days(year(1) / January / 1) - Runtime::Current().Calendar().LocalOffset();
}

}  // namespace

SerializablePendingNotification SerializablePendingNotification::From(
    const PendingLocalNotification& pending) {
  return {pending.Notification, Ticks(pending.DeliveryTime - TicksOrigin()).count()};
}

PendingLocalNotification SerializablePendingNotification::GetNotification() const {
  return {Notification, TicksOrigin() + std::chrono::duration_cast<TimeSpan>(Ticks(DeliveryTime))};
}

void to_json(Json& json, const SerializablePendingNotification& stored) {
  const LocalNotification& notification = stored.Notification;
  json = {{"Id", notification.Id ? Json(*notification.Id) : Json()},
          {"Title", notification.Title},
          {"Body", notification.Body},
          {"Data", notification.Data},
          {"BadgeNumber", notification.BadgeNumber},
          {"DeliveryTime", stored.DeliveryTime}};
}

void from_json(const Json& json, SerializablePendingNotification& stored) {
  LocalNotification& notification = stored.Notification;
  if (const Json id = json.value("Id", Json()); !id.is_null()) {
    // Checked first, since `get` alone would narrow the number without a word: 4294967297 would
    // become 1. A missing or null id skips this and leaves `notification.Id` as it was.
    CheckIntegerRange<int>(id);
    notification.Id = id.get<int>();
  }
  ReadMember(json, "Title", notification.Title);
  ReadMember(json, "Body", notification.Body);
  ReadMember(json, "Data", notification.Data);
  ReadMember(json, "BadgeNumber", notification.BadgeNumber);
  ReadMember(json, "DeliveryTime", stored.DeliveryTime);
}

}  // namespace Tamsel
