// The device's notification centre. What it was asked to show outlives the process.
#pragma once

#include "platform/base/Event.h"
#include "platform/sdk/SdkJournal.h"
#include "platform/sdk/notifications/LocalNotification.h"
#include "platform/storage/PreferencesStore.h"

namespace Ostrel {

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
};

class LocalNotificationCenter : JournaledSdk {
 public:
  LocalNotificationCenter(SdkJournal& journal, const std::string& dataDir);

  void RegisterChannel(const NotificationChannel& channel);
  void RequestPermission() { Record("requestPermission"); }
  void OnForeground();
  void OnBackground() { Record("background"); }

  /// Replaces a scheduled notification with the same id.
  void Schedule(const LocalNotification& notification, DateTime deliveryTime);
  void CancelScheduled(int id);
  void CancelAllScheduled();
  void Dismiss(int id);
  void DismissAll();

  /// Shows the notifications whose time has come.
  void DeliverDue();

  const std::vector<PendingLocalNotification>& Scheduled() const { return _scheduled; }
  /// The latest of the notifications on display.
  std::optional<LocalNotification> LastNotification() const;

  Event<const LocalNotification&> OnReceived;

 private:
  void Load();
  void Save();
  bool Unschedule(int id);

  PreferencesStore _store;
  std::vector<PendingLocalNotification> _scheduled;
  std::vector<LocalNotification> _shown;
};

}  // namespace Ostrel
