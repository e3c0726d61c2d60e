/*
 * Keeps the list of pending requests in step with the device's schedule and with local storage. A
 * request starts in `_pending` and reaches the device at once or, in queue mode, when the game
 * goes to the background. Leaving the foreground also stores the requests that should outlast the
 * run, and entering it rebuilds the list from storage. `_platform` is set between initialisation
 * and shutdown and guards most calls, while the mode flags decide what is queued, cleared or
 * rescheduled.
 */
#include "core/notifications/MobileNotificationsSystem.h"

#include <algorithm>

#include "core/notifications/SerializablePendingNotification.h"
#include "core/storage/ILocalStorage.h"
#include "platform/base/Json.h"
#include "platform/sdk/notifications/LocalNotificationCenter.h"

namespace Tamsel {

namespace {
using StoredList = std::vector<SerializablePendingNotification>;

/// Generated ids lie above this, well clear of the ids that callers choose.
constexpr int kGeneratedIdsStart = 2'000'000;
/// A request due sooner than this after the game leaves the foreground is not worth showing.
constexpr std::chrono::seconds kMinimumNotificationTime{2};
}  // namespace

MobileNotificationsSystem::MobileNotificationsSystem(IAppLogger& logger, LocalNotificationCenter& center,
                                                     std::shared_ptr<ILocalStorage> storage,
                                                     OperatingMode mode, bool enableNotifications,
                                                     bool autoBadging)
    : InitializableSystem("MobileNotificationsSystem"),
      _logger(logger),
      _center(center),
      _storage(std::move(storage)),
      _mode(mode),
      _enabled(enableNotifications),
      _autoBadging(autoBadging),
      _lastGeneratedId(kGeneratedIdsStart) {}

Task<> MobileNotificationsSystem::Initialize() {
  // Without storage the service stays uninitialised and `_platform` stays null, so pausing and
  // updating do nothing and scheduling throws.
  if (!_storage) co_return;
  _platform = &_center;
  _platform->RegisterChannel({DefaultAndroidChannelId, DefaultAndroidChannelId, "Game notifications"});
  _received = _platform->OnReceived.Subscribe([this](const LocalNotification& shown) { OnReceived(shown); });
  _platform->RequestPermission();
  // Must come before `EnterForeground`, which may reschedule stored requests through
  // `ScheduleNotification`, and that throws while the service is uninitialised.
  MarkInitialized();
  EnterForeground();
}

Task<> MobileNotificationsSystem::PauseResumeAsync(bool paused) {
  // A resume that follows no pause would empty a queue that was never stored.
  if (!_platform || paused != _inForeground) co_return;
  // Set before the switch is carried out: on a resume, `EnterForeground` may call
  // `ScheduleReminder`, which would start a hand-over in the middle of the restore if the flag
  // still said background.
  _inForeground = !paused;
  paused ? EnterBackground() : EnterForeground();
}

Task<> MobileNotificationsSystem::ShutdownAsync() {
  _received.Reset();
  // From here on, methods that test `_platform` return early, and a late pause or resume is
  // ignored.
  _platform = nullptr;
  _inForeground = false;
  return {};
}

void MobileNotificationsSystem::OnUpdate() {
  if (!_platform) return;
  // Runs before the expiry pass, so a request whose delivery is reported to `OnReceived` meanwhile
  // has already left the queue and is not counted as expired.
  _platform->DeliverDue();
  if (!_enabled || !Has(OperatingMode::Queue)) return;
  std::vector<Pending> expired;
  // Expired requests are collected first and announced after the erase, so a listener may schedule
  // or cancel without disturbing the list during the walk. Inserting at the front means the one
  // latest in the queue is announced first. A request due exactly now stays for a later frame.
  std::erase_if(_pending, [&expired, now = UtcNow()](const Pending& request) {
    if (request->DeliveryTime >= now) return false;
    expired.insert(expired.begin(), request);
    return true;
  });
  for (const Pending& request : expired) LocalNotificationExpired(*request);
}

LocalNotification MobileNotificationsSystem::CreateNotification() const {
  RequireInitialized();
  return {};
}

MobileNotificationsSystem::Pending MobileNotificationsSystem::ScheduleNotification(
    LocalNotification notification, DateTime deliveryTime) {
  if (!IsInitialized()) throw InvalidOperationError("Must call InitializeAsync() first.");
  if (!_platform || !_enabled) return nullptr;
  const bool queued = Has(OperatingMode::Queue);
  // The id is settled before the device sees the notification, so the device and the queue know
  // the request by the same one. An id set by the caller is kept, without a check for duplicates.
  if (!notification.Id) notification.Id = NewId();
  // In queue mode the device is told nothing yet and `Scheduled` is stored as false; otherwise the
  // request goes out now and is stored as true.
  if (!queued) _platform->Schedule(notification, deliveryTime);
  return _pending.emplace_back(std::make_shared<PendingLocalNotification>(
      PendingLocalNotification{std::move(notification), deliveryTime, !queued}));
}

void MobileNotificationsSystem::ScheduleReminder(LocalNotification notification, DateTime deliveryTime) {
  const Pending pending = ScheduleNotification(std::move(notification), deliveryTime);
  if (!pending) return;
  // Set before the hand-over below, since `StoreHandedOver` reads it to decide whether the request
  // is stored.
  pending->Reschedule = true;
  // An answer that was under way when the game left the foreground has missed the hand-over.
  if (!_inForeground) EnterBackground();
}

void MobileNotificationsSystem::CancelNotification(int notificationId) {
  RequireInitialized();
  if (!_platform) return;
  // The request may be on the device, in the queue or both, so it is removed from both places. An
  // id missing from the queue is no error there.
  _platform->CancelScheduled(notificationId);
  TakePending(notificationId);
}

void MobileNotificationsSystem::CancelAllNotifications() {
  RequireInitialized();
  if (!_platform) return;
  _platform->CancelAllScheduled();
  _pending.clear();
}

void MobileNotificationsSystem::DismissNotification(int notificationId) {
  RequireInitialized();
  if (_platform) _platform->Dismiss(notificationId);
}

void MobileNotificationsSystem::DismissAllNotifications() {
  RequireInitialized();
  if (_platform) _platform->DismissAll();
}

std::optional<LocalNotification> MobileNotificationsSystem::GetLastNotification() const {
  RequireInitialized();
  return _platform ? _platform->LastNotification() : std::nullopt;
}

void MobileNotificationsSystem::SetEnabledNotifications(bool toggle) {
  _enabled = toggle;
  // Before initialisation just the flag changes, because the two calls below would throw.
  if (toggle || !IsInitialized()) return;
  CancelAllNotifications();
  DismissAllNotifications();
}

void MobileNotificationsSystem::RequireInitialized() const {
  if (!IsInitialized()) throw InvalidOperationError("Must initialize the system first.");
}

int MobileNotificationsSystem::NewId() {
  // Requests from an earlier run keep their ids.
  const auto isTaken = [this](const Pending& request) {
    return request->Notification.Id == _lastGeneratedId;
  };
  // Counts up past ids in use. The first id is 2000001; if a restored request already has that
  // one, the result is 2000002.
  do {
    ++_lastGeneratedId;
  } while (std::ranges::any_of(_pending, isTaken));
  return _lastGeneratedId;
}

void MobileNotificationsSystem::EnterForeground() {
  // The list is rebuilt from storage, so keeping the old entries would hold restored requests
  // twice.
  _pending.clear();
  _platform->OnForeground();
  if (!_enabled) return;
  const auto stored = _storage->Read<StoredList>(NotificationStorageKey);
  const bool clears = Has(OperatingMode::ClearOnForegrounding);
  // The device is cleared before the loop; clearing it later would also cancel what the loop
  // schedules when there is no queue.
  if (clears) _platform->CancelAllScheduled();
  for (const auto& entry : stored) {
    PendingLocalNotification request = entry.GetNotification();
    if (request.DeliveryTime <= UtcNow()) continue;
    // Without clearing, the device still holds the request, so it is listed again but not
    // scheduled. With clearing, it returns through `ScheduleReminder`, which marks it to survive
    // the next round too, or is dropped if rescheduling is off.
    if (!clears) {
      _pending.push_back(std::make_shared<PendingLocalNotification>(std::move(request)));
    } else if (Has(OperatingMode::RescheduleAfterClearing)) {
      ScheduleReminder(std::move(request.Notification), request.DeliveryTime);
    }
  }
}

void MobileNotificationsSystem::EnterBackground() {
  _platform->OnBackground();
  if (!_enabled) return;
  // The hand-over comes first because `StoreHandedOver` keeps just the requests marked
  // `Scheduled`. This method can run again in the background for a late reminder; requests already
  // handed over are then skipped.
  if (Has(OperatingMode::Queue)) HandOverQueue();
  StoreHandedOver();
}

void MobileNotificationsSystem::HandOverQueue() {
  // Requests already on the device are left alone. With the time at 12:00:00, a waiting one due at
  // 12:00:01 is dropped and one due at 12:00:02 is kept.
  std::erase_if(_pending, [earliest = UtcNow() + kMinimumNotificationTime](const Pending& request) {
    return !request->Scheduled && request->DeliveryTime < earliest;
  });
  // One request with a badge number of its own turns automatic numbering off for the whole
  // hand-over, so that chosen and counted numbers do not mix.
  const bool numbersBadges = _autoBadging && std::ranges::all_of(_pending, [](const Pending& request) {
                               return request->Notification.BadgeNumber == 0;
                             });
  // Numbers must rise in order of delivery: requests queued for 11:00, 9:00 and 10:00 get badges
  // 3, 1 and 2.
  if (numbersBadges) std::ranges::sort(_pending, {}, &PendingLocalNotification::DeliveryTime);
  int badge = 0;
  for (const Pending& request : _pending) {
    if (request->Scheduled) continue;
    // Only the device's copy is numbered, so that the next hand-over counts afresh.
    LocalNotification copy = request->Notification;
    if (numbersBadges) copy.BadgeNumber = ++badge;
    _platform->Schedule(copy, request->DeliveryTime);
    request->Scheduled = true;
  }
}

void MobileNotificationsSystem::StoreHandedOver() const {
  StoredList stored;
  for (const Pending& request : _pending) {
    // Without clearing, each request on the device is stored. In `QueueAndClear` none is, and in
    // `QueueClearAndReschedule` just those with `Reschedule` set.
    const bool survives = !Has(OperatingMode::ClearOnForegrounding) ||
                          (Has(OperatingMode::RescheduleAfterClearing) && request->Reschedule);
    if (request->Scheduled && survives) stored.push_back(SerializablePendingNotification::From(*request));
  }
  // Written even when the list is empty, so that entries from an earlier hand-over do not come
  // back.
  _storage->Write(NotificationStorageKey, stored);
}

void MobileNotificationsSystem::OnReceived(const LocalNotification& delivered) {
  // In the background the request stays listed; the next return to the foreground rebuilds the
  // list anyway.
  if (!_inForeground) return;
  // Taken out of the queue before listeners hear of it. A delivery that matches no request raises
  // no event.
  if (const Pending request = TakePending(delivered.Id)) LocalNotificationDelivered(*request);
}

MobileNotificationsSystem::Pending MobileNotificationsSystem::TakePending(std::optional<int> id) {
  const auto found =
      std::ranges::find(_pending, id, [](const Pending& request) { return request->Notification.Id; });
  if (found == _pending.end()) return nullptr;
  // Copies the shared pointer before the erase, which destroys the queue's own reference and
  // invalidates `found`.
  Pending request = *found;
  _pending.erase(found);
  return request;
}

}  // namespace Tamsel
