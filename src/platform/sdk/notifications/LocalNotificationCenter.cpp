/*
 * Keeps the notifications still to come in a stored list and those on display in memory. Changes
 * to the schedule are saved at once, and the constructor loads it back. Nothing here runs on a
 * timer: due notifications move from one list to the other only when `DeliverDue` is called,
 * directly or by `OnForeground`.
 */
#include "platform/sdk/notifications/LocalNotificationCenter.h"

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Ostrel {

namespace {

constexpr char kScheduleKey[] = "schedule";

Json ToJson(const PendingLocalNotification& request) {
  const LocalNotification& notification = request.Notification;
  // A missing id is stored as null, so that it reads back as missing and not as id 0.
  return {{"id", notification.Id ? Json(*notification.Id) : Json()},
          {"title", notification.Title},
          {"body", notification.Body},
          {"data", notification.Data},
          {"badge", notification.BadgeNumber},
          {"unixMs", request.DeliveryTime.time_since_epoch().count()}};
}

// A missing key or a value of the wrong type throws a Json exception, which `Load` catches.
PendingLocalNotification ReadRequest(const Json& json) {
  const Json& id = json.at("id");
  return {.Notification = {id.is_null() ? std::nullopt : std::optional(id.get<int>()), json.at("title"),
                           json.at("body"), json.at("data"), json.at("badge")},
          .DeliveryTime = DateTime(TimeSpan(json.at("unixMs").get<int64_t>())),
          .Scheduled = true};
}

}  // namespace

LocalNotificationCenter::LocalNotificationCenter(SdkJournal& journal, const std::string& dataDir)
    : JournaledSdk(journal, "Notifications"), _store(dataDir + "/notification-center") {
  Load();
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  Record("channel", channel.Id, {{"name", channel.Name}, {"description", channel.Description}});
}

void LocalNotificationCenter::OnForeground() {
  Record("foreground");
  DeliverDue();
}

void LocalNotificationCenter::Schedule(const LocalNotification& notification, DateTime deliveryTime) {
  Record("schedule", notification.Title,
         {{"id", notification.Id.value_or(0)},
          {"badge", notification.BadgeNumber},
          {"at", FormatUtc(deliveryTime)}});
  // The old request must go before the new one is added, or both would carry the id. Requests
  // without an id are simply added.
  if (notification.Id) Unschedule(*notification.Id);
  _scheduled.push_back({notification, deliveryTime, true});
  Save();
}

void LocalNotificationCenter::CancelScheduled(int id) {
  // An unknown id leaves both the journal and the store untouched.
  if (!Unschedule(id)) return;
  Record("cancel", "", {{"id", id}});
  Save();
}

bool LocalNotificationCenter::Unschedule(int id) {
  // An empty optional equals no number, so requests without an id stay even when `id` is 0.
  return std::erase_if(_scheduled, [id](const auto& request) { return request.Notification.Id == id; }) > 0;
}

void LocalNotificationCenter::CancelAllScheduled() {
  Record("cancelAll");
  _scheduled.clear();
  Save();
}

void LocalNotificationCenter::Dismiss(int id) {
  Record("dismiss", "", {{"id", id}});
  std::erase_if(_shown, [id](const auto& notification) { return notification.Id == id; });
}

void LocalNotificationCenter::DismissAll() {
  Record("dismissAll");
  _shown.clear();
}

void LocalNotificationCenter::DeliverDue() {
  while (!_scheduled.empty()) {
    // Searched anew each round, because the list is unsorted and a handler of `OnReceived` may
    // change it. With requests due at 12:05, 12:01 and 13:00, a call at 12:10 delivers 12:01, then
    // 12:05, and stops.
    const auto next = std::ranges::min_element(_scheduled, {}, &PendingLocalNotification::DeliveryTime);
    if (next->DeliveryTime > UtcNow()) return;
    // Copied, since the erase below invalidates `next`.
    const LocalNotification notification = next->Notification;
    _scheduled.erase(next);
    // Saved before the handlers run, so the stored schedule no longer holds a notification that
    // they are told of.
    Save();
    _shown.push_back(notification);
    Record("deliver", notification.Title, {{"id", notification.Id.value_or(0)}});
    OnReceived(notification);
  }
}

std::optional<LocalNotification> LocalNotificationCenter::LastNotification() const {
  return _shown.empty() ? std::nullopt : std::optional(_shown.back());
}

void LocalNotificationCenter::Load() {
  try {
    for (const Json& entry : Json::parse(_store.GetString(kScheduleKey, "[]")))
      _scheduled.push_back(ReadRequest(entry));
  } catch (const Json::exception& error) {
    EngineLog().Warn("The notification schedule cannot be read: {}", error.what());
  }
}

void LocalNotificationCenter::Save() {
  Json schedule = Json::array();
  for (const auto& request : _scheduled) schedule.push_back(ToJson(request));
  _store.SetString(kScheduleKey, schedule.dump());
}

}  // namespace Ostrel
