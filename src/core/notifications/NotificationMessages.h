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

/// Given an energy's id, or the name of an achievement or an unlockable.
using MessageFunction = std::function<NotificationMessage(const std::string& subject)>;

/// A message whose body is the subject between two fixed texts.
inline MessageFunction MessageAround(const char* title, const char* before, const char* after) {
  return [=](const std::string& subject) { return NotificationMessage{title, before + subject + after}; };
}

struct EnergiesNotificationMessages {
  MessageFunction EnergyAccumulatedFunc =
      MessageAround("Energy available!", "You have new '", "' available!");
  MessageFunction EnergyMaxFunc = MessageAround("Energy is full!", "'", "' is full, spend it now!");
  MessageFunction EnergyRewardAccumulatedFunc =
      MessageAround("Reward Energy available!", "You have new '", "' available!");
  /// Used only while `EnergyMaxFunc` is set too.
  MessageFunction EnergyRewardMaxFunc =
      MessageAround("Reward Energy is full!", "'", "' is full, claim your reward!");
};

struct AchievementsNotificationMessages {
  MessageFunction RepeatAvailableFunc =
      MessageAround("Repeat achievement available!", "The repeat achievement '", "' is available.");
};

struct UnlockablesNotificationMessages {
  MessageFunction ClaimAvailableFunc = MessageAround(
      "Unlockable reward available!", "The reward for the unlockable '", "' is available to claim.");
};

}  // namespace Tamsel
