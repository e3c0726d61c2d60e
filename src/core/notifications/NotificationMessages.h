// The texts of the notifications that follow a service's state. An empty function means no such notification.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Namespaces.h"

namespace Tamsel {

struct NotificationMessage {
  std::string Title;
  std::string Body;
};

/// Each function is given the energy's id.
struct EnergiesNotificationMessages {
  using Function = std::function<NotificationMessage(const std::string& id)>;

  Function EnergyAccumulatedFunc = [](const std::string& id) {
    return NotificationMessage{"Energy available!", "You have new '" + id + "' available!"};
  };
  Function EnergyMaxFunc = [](const std::string& id) {
    return NotificationMessage{"Energy is full!", "'" + id + "' is full, spend it now!"};
  };
};

}  // namespace Tamsel
