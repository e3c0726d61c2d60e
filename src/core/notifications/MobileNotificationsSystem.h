// Local notifications. Requests wait in a queue while the game is open, go to the device when it leaves the
// foreground, and come back into the queue when it returns.
#pragma once

#include <map>

#include <memory>
#include <vector>

#include "core/InitializableSystem.h"
#include "core/notifications/NotificationMessages.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/sdk/notifications/LocalNotification.h"

namespace Ostrel {
class AchievementService;
class EnergyService;
class LocalNotificationCenter;
class UnlockablesService;
}  // namespace Ostrel

namespace Tamsel {

class ILocalStorage;

class MobileNotificationsSystem : public InitializableSystem,
                                  public IPausableSystem,
                                  public IShutdownAwareSystem {
 public:
  using Pending = std::shared_ptr<PendingLocalNotification>;

  static constexpr char NotificationStorageKey[] = "pavek.notifications";
  static constexpr char DefaultAndroidChannelId[] = "pavek_gameplay";

  enum class OperatingMode {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
  };

  MobileNotificationsSystem(IAppLogger& logger, LocalNotificationCenter& center,
                            std::shared_ptr<ILocalStorage> storage, OperatingMode mode,
                            bool enableNotifications, bool autoBadging);

  Task<> PauseResumeAsync(bool paused) override;
  Task<> ShutdownAsync() override;
  /// Drops the queued requests whose time has passed. Called every frame.
  void OnUpdate();

  // These throw `InvalidOperationError` before initialisation.
  /// Kept with the rest of the notification interface, though the game calls it nowhere.
  LocalNotification CreateNotification() const;
  /// Null when notifications are switched off.
  Pending ScheduleNotification(LocalNotification notification, DateTime deliveryTime);
  /// Schedules a notification with `Reschedule` set; nothing when notifications are switched off.
  void ScheduleReminder(LocalNotification notification, DateTime deliveryTime);
  void CancelNotification(int notificationId);
  void CancelAllNotifications();
  /// Kept with the rest of the notification interface, though the game calls it nowhere.
  void DismissNotification(int notificationId);
  void DismissAllNotifications();
  /// Kept with the rest of the notification interface, though the game calls it nowhere.
  std::optional<LocalNotification> GetLastNotification() const;

  /// Switching off cancels and dismisses everything; switching on schedules nothing by itself.
  void SetEnabledNotifications(bool toggle);
  bool EnabledNotifications() const { return _enabled; }

  /// Keeps a notice of each energy's next refill and of its full refill scheduled.
  void ObserveSystem(EnergyService& energies, EnergiesNotificationMessages messages = {});
  /// The same for each achievement's next cycle.
  void ObserveSystem(AchievementService& achievements, AchievementsNotificationMessages messages = {});
  /// The same for the end of each started unlockable's wait.
  void ObserveSystem(UnlockablesService& unlockables, UnlockablesNotificationMessages messages = {});

  OperatingMode Mode() const { return _mode; }
  /// Kept with the rest of the notification interface, though the game calls it nowhere.
  bool AutoBadging() const { return _autoBadging; }
  /// Null before initialisation and after shutdown.
  LocalNotificationCenter* Platform() const { return _platform; }
  const std::vector<Pending>& PendingNotifications() const { return _pending; }

  Event<const PendingLocalNotification&> LocalNotificationDelivered;
  Event<const PendingLocalNotification&> LocalNotificationExpired;

 private:
  Task<> Initialize() override;
  void RequireInitialized() const;
  bool Has(OperatingMode flag) const { return (static_cast<int>(_mode) & static_cast<int>(flag)) != 0; }
  int NewId();

  void EnterForeground();
  void EnterBackground();
  void HandOverQueue();
  void StoreHandedOver() const;
  void OnReceived(const LocalNotification& delivered);
  /// Removes the first request with that id, and gives it.
  Pending TakePending(std::optional<int> id);
  /// After each change of `service`, replaces the notices of that tag with those that `listNotices`
  /// announces.
  template <class Service, class ListNotices>
  void Observe(Service& service, const char* tag, ListNotices listNotices);

  IAppLogger& _logger;
  LocalNotificationCenter& _center;
  LocalNotificationCenter* _platform = nullptr;
  std::shared_ptr<ILocalStorage> _storage;
  OperatingMode _mode;
  bool _enabled;
  bool _autoBadging;
  bool _inForeground = true;
  int _lastGeneratedId;
  std::vector<Pending> _pending;
  Subscription _received;
  /// By tag.
  std::map<std::string, Subscription> _observers;
};

}  // namespace Tamsel
