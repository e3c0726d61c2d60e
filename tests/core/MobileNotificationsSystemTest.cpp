/*
 * Exercises the notification system with a simulated device and a clock set by hand. In the
 * default mode requests wait in the system's own queue while the game is open, go to the device
 * when it is paused and are taken back on return. The queue is also saved in the preferences, so a
 * second Start acts as a restart. Initialisation must come before any scheduling, and Pause stands
 * for the game leaving or regaining the foreground.
 */
#include "core/notifications/MobileNotificationsSystem.h"

#include <gmock/gmock.h>

#include "core/storage/PrefsLocalStorage.h"
#include "platform/backend/services/UnlockablesService.h"
#include "platform/sdk/PlatformSdks.h"
#include "support/TestBackend.h"

namespace Tamsel {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Mode = MobileNotificationsSystem::OperatingMode;

struct NotificationsTest : Test, TestRuntime {
  void Create(Mode mode = Mode::QueueClearAndReschedule) {
    // Replaces any earlier system, so references and subscriptions from before no longer apply.
    system.emplace(log, sdks.Notifications, std::make_shared<PrefsLocalStorage>(false), mode, true, true);
  }
  void Start(Mode mode = Mode::QueueClearAndReschedule) {
    Create(mode);
    Await(system->InitializeAsync());
  }
  void Pause(bool paused = true) { Await(system->PauseResumeAsync(paused)); }

  /// Title and badge of what the device holds.
  std::vector<std::string> OnDevice() const {
    std::vector<std::string> all;
    for (const auto& request : sdks.Notifications.Scheduled()) {
      all.push_back(request.Notification.Title + std::to_string(request.Notification.BadgeNumber));
    }
    return all;
  }

  PlatformSdks sdks{dataDir.Path()};
  // Declared after `sdks` so that it is destroyed first, as it refers to the notification SDK in
  // there.
  std::optional<MobileNotificationsSystem> system;
};

TEST_F(NotificationsTest, HandsOverInTheBackgroundAndTakesBackWhatIsMarked) {
  Start();
  system->ScheduleReminder({.Title = "late"}, UtcNow() + 3h);
  system->ScheduleReminder({.Title = "early"}, UtcNow() + 2s);
  system->ScheduleNotification({.Title = "once"}, UtcNow() + 2h);
  // 1.5 seconds ahead is too short to be handed over, whereas the 2 seconds of "early" are enough.
  system->ScheduleReminder({.Title = "too soon"}, UtcNow() + 1500ms);
  Pause(false);
  EXPECT_THAT(OnDevice(), IsEmpty());
  Pause();
  // Badges follow the delivery time, not the order of scheduling: 2 seconds, 2 hours, 3 hours give
  // 1, 2, 3.
  EXPECT_THAT(OnDevice(), UnorderedElementsAre("early1", "once2", "late3"));

  clock.Advance(1min);
  Pause(false);
  EXPECT_THAT(OnDevice(), IsEmpty());
  system->ScheduleReminder({.Title = "new"}, UtcNow() + 1h);
  Pause();
  // "early" fell due during the minute away, and "once" was not scheduled as a reminder, so
  // neither returns. "late" has nearly 3 hours left and is numbered after "new".
  EXPECT_THAT(OnDevice(), UnorderedElementsAre("new1", "late2"));
}

TEST_F(NotificationsTest, OneChosenBadgeSwitchesNumberingOff) {
  Start();
  system->ScheduleReminder({.Title = "a", .BadgeNumber = 7}, UtcNow() + 2h);
  system->ScheduleReminder({.Title = "b"}, UtcNow() + 1h);
  Pause();
  // A single badge set by the caller stops the numbering for all, so "b" keeps 0.
  EXPECT_THAT(OnDevice(), UnorderedElementsAre("a7", "b0"));
}

TEST_F(NotificationsTest, StoresLocalTimesAndKeepsIdsUniqueOverARestart) {
  clock.SetLocalOffset(2h);
  Start();
  system->ScheduleReminder({.Title = "a", .Body = "b"}, UtcNow() + 1h);
  Pause();
  // The saved badge is 0 although the device gets 1, so the numbering is not written back into the
  // queue.
  EXPECT_EQ(
      Preferences().GetString("pavek.notifications"),
      R"([{"Id":2000001,"Title":"a","Body":"b","Data":"","BadgeNumber":0,"DeliveryTime":639346716000000000}])");

  Start();
  // The two-hour offset is taken off again on loading; otherwise this would be wrong by those two
  // hours.
  EXPECT_EQ(system->PendingNotifications().at(0)->DeliveryTime, UtcNow() + 1h);
  system->ScheduleReminder({.Title = "b"}, UtcNow() + 2h);
  system->ScheduleReminder({.Title = "c"}, UtcNow() + 2h);
  Pause();
  // The new requests must not reuse the stored id of "a". "b" and "c" fall due together and are
  // numbered in the order they were scheduled.
  EXPECT_THAT(OnDevice(), UnorderedElementsAre("a1", "b2", "c3"));
}

TEST_F(NotificationsTest, AStoredNumberThatNoFieldCanHoldFailsTheStartWithADataError) {
  // 1e30 and 6.4e29 exceed even 64 bits, and -3e9 lies below the 32-bit minimum of -2147483648.
  for (const char* stored :
       {R"([{"Id":1e30}])", R"([{"BadgeNumber":-3e9}])", R"([{"DeliveryTime":6.4e29}])"}) {
    Preferences().SetString("pavek.notifications", stored);
    Create();
    EXPECT_THROW(Await(system->InitializeAsync()), DataError) << stored;
  }
  // Numbers written as 7.0 or 6.4e17 are accepted, being whole and in range, and so are missing
  // fields.
  Preferences().SetString("pavek.notifications", R"([{"Id":7.0,"Title":"a","DeliveryTime":6.4e17}])");
  Start();
  ASSERT_EQ(system->PendingNotifications().size(), 1u);
  EXPECT_EQ(system->PendingNotifications()[0]->Notification.Id, 7);
}

TEST_F(NotificationsTest, ARequestThatFallsDueInTheOpenGameExpiresIfQueuedAndIsDeliveredIfNot) {
  for (const auto& [mode, expected] :
       {std::pair(Mode::Queue, "expired"), std::pair(Mode::NoQueue, "delivered")}) {
    Start(mode);
    std::string seen;
    // Must follow Start, which creates the system subscribed to. The handles end with each round,
    // before the next Start replaces it.
    const auto expired = system->LocalNotificationExpired.Subscribe([&](auto&) { seen += "expired"; });
    const auto delivered = system->LocalNotificationDelivered.Subscribe([&](auto&) { seen += "delivered"; });
    system->ScheduleNotification({}, UtcNow() + 1min);
    system->ScheduleNotification({}, UtcNow() + 1h);
    // Passes the first request, due after 1 minute, but not the second, due after an hour, which
    // must stay pending.
    clock.Advance(2min);
    system->OnUpdate();
    EXPECT_EQ(seen, expected);
    EXPECT_THAT(system->PendingNotifications(), SizeIs(1));
  }
}

TEST_F(NotificationsTest, RefusesBeforeInitialisationAndDeclinesWhenSwitchedOff) {
  Create();
  EXPECT_THROW(system->ScheduleNotification({}, UtcNow()), InvalidOperationError);
  EXPECT_THROW(system->CancelAllNotifications(), InvalidOperationError);

  Start();
  system->ScheduleReminder({.Title = "a"}, UtcNow() + 1h);
  Pause();
  system->SetEnabledNotifications(false);
  EXPECT_THAT(OnDevice(), IsEmpty());
  Pause(false);
  // Once switched off, scheduling answers null instead of throwing, and the reminder from before
  // does not come back either.
  EXPECT_EQ(system->ScheduleNotification({}, UtcNow() + 1h), nullptr);
  Pause();
  EXPECT_THAT(OnDevice(), IsEmpty());
}

TEST_F(NotificationsTest, AReminderThatComesInTheBackgroundStillReachesTheDeviceAndIsKept) {
  Start();
  Pause();
  system->ScheduleReminder({.Title = "late"}, UtcNow() + 1h);
  // With the game already paused there is no later hand-over to wait for, so the request goes to
  // the device at once.
  EXPECT_THAT(OnDevice(), ElementsAre("late1"));
  Pause(false);
  EXPECT_THAT(system->PendingNotifications(), SizeIs(1));
}

TEST_F(NotificationsTest, EachObserverReplacesOnlyItsOwnNotices) {
  // Makes NotifyObservers callable from the test and serves whatever list `all` holds at that
  // moment.
  struct Chests : UnlockablesService {
    using UnlockablesService::NotifyObservers;
    std::vector<UnlockableRecord> Unlockables() const override { return all; }
    std::vector<UnlockableRecord> all;
  } chests;
  const auto bodies = [this] {
    std::vector<std::string> all;
    for (const auto& request : system->PendingNotifications()) all.push_back(request->Notification.Body);
    return all;
  };
  TestBackend backend(*this);
  const int64_t now = ToUnixSeconds(UtcNow());
  // "waiting" began 10 seconds ago and takes 60, so its notice is due at now + 50. "open" has run
  // its full 60 and needs none. "unstarted" has a start of 0; its sum would lie in the future too,
  // so it is the start that rules it out.
  chests.all = {{"waiting", now - 10, 60}, {"open", now - 60, 60}, {"unstarted", 0, now + 60}};
  Start();
  system->ObserveSystem(chests);
  EXPECT_THAT(bodies(), ElementsAre("The reward for the unlockable 'waiting' is available to claim."));
  EXPECT_EQ(system->PendingNotifications().at(0)->DeliveryTime, FromUnixSeconds(now + 50));

  system->ObserveSystem(backend.achievements);
  Await(backend.achievements.RefreshAsync());
  // An empty list must remove the chest notices and leave those of the achievements alone.
  chests.all.clear();
  chests.NotifyObservers();
  // The check for emptiness keeps the test from passing with no achievements, where 0 would equal
  // 0.
  EXPECT_THAT(bodies(), AllOf(Not(IsEmpty()), SizeIs(backend.achievements.RepeatAchievements().size()),
                              Each(StartsWith("The repeat achievement '"))));
}

}  // namespace
}  // namespace Tamsel
