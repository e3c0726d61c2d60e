// The stored form of a pending notification.
#pragma once

#include <cstdint>

#include "platform/base/JsonFwd.h"
#include "platform/sdk/notifications/LocalNotification.h"

namespace Tamsel {

struct SerializablePendingNotification {
  static SerializablePendingNotification From(const PendingLocalNotification& pending);
  /// Neither handed over nor marked to be rescheduled.
  PendingLocalNotification GetNotification() const;

  LocalNotification Notification;
  /// Local time, in units of 100 ns since the year 1, so that a reminder keeps its hour in another time zone.
  int64_t DeliveryTime = 0;
};

void to_json(Json& json, const SerializablePendingNotification& stored);
void from_json(const Json& json, SerializablePendingNotification& stored);

}  // namespace Tamsel
