// A notification of the device, and a request to show one at a certain time.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Clock.h"

namespace Ostrel {

struct LocalNotification {
  std::optional<int> Id;
  std::string Title;
  std::string Body;
  /// A tag by which its sender knows it again.
  std::string Data;
  /// The number on the app's icon; 0 for none.
  int BadgeNumber = 0;
};

struct PendingLocalNotification {
  LocalNotification Notification;
  DateTime DeliveryTime;
  /// Handed to the device.
  bool Scheduled = false;
  /// Queued again when the game comes back to the foreground.
  bool Reschedule = false;
};

}  // namespace Ostrel
