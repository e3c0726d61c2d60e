// The half of `MobileNotificationsSystem` that turns the state of other services into notifications.
#include "core/notifications/MobileNotificationsSystem.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/UnlockablesService.h"

namespace Tamsel {

// Each change of the service first cancels the pending reminders that carry `tag`, then lets
// `listNotices` schedule those that now apply, so that none outlasts the state it came from. The
// callback keeps `tag` as a bare pointer, so it must point to text that lasts, such as a literal.
template <class Service, class ListNotices>
void MobileNotificationsSystem::Observe(Service& service, const char* tag, ListNotices listNotices) {
  // A refused registration is not kept for later: the caller has to register again once the system
  // is initialized.
  if (!IsInitialized()) {
    _logger.Warn("{}: System must be initialized before registering a system observer.", Name());
    return;
  }
  _observers[tag] = service.Subscribe([this, tag, listNotices](const Service& changed) {
    // The loop walks a copy, so that cancelling may change `_pending` without upsetting it.
    for (const Pending& request : std::vector(_pending)) {
      const LocalNotification& notice = request->Notification;
      // The tag travels in `Data`, which is how a service's own reminders are told from the
      // others. One without an id is passed over.
      if (notice.Id && notice.Data == tag) CancelNotification(*notice.Id);
    }
    listNotices(changed, [&](const MessageFunction& message, const std::string& subject, int64_t timeSec) {
      if (!message) return;
      const auto [title, body] = message(subject);
      ScheduleReminder({.Title = title, .Body = body, .Data = tag}, FromUnixSeconds(timeSec));
    });
  });
}

void MobileNotificationsSystem::ObserveSystem(EnergyService& energies,
                                              EnergiesNotificationMessages messages) {
  Observe(energies, "Energies", [messages](const EnergyService& service, const auto& announce) {
    for (const auto& [id, energy] : service.Energies()) {
      const auto& accumulated =
          energy.HasReward ? messages.EnergyRewardAccumulatedFunc : messages.EnergyAccumulatedFunc;
      const auto& full = energy.HasReward ? messages.EnergyRewardMaxFunc : messages.EnergyMaxFunc;
      // The refill times of a full energy are 0, which a clock before 1970 would take for a time to come.
      if (energy.Current >= energy.Max) continue;
      // The time comes from the energy's own record, not from `UtcNow`. With 3 of 5 held at time
      // 1000, a next refill at 1300 and a full one at 1900 give two reminders, one for each time.
      if (energy.CurrentTimeSec < energy.NextRefillTimeSec)
        announce(accumulated, id, energy.NextRefillTimeSec);
      if (energy.CurrentTimeSec < energy.MaxRefillTimeSec && messages.EnergyMaxFunc)
        announce(full, id, energy.MaxRefillTimeSec);
    }
  });
}

void MobileNotificationsSystem::ObserveSystem(AchievementService& achievements,
                                              AchievementsNotificationMessages messages) {
  Observe(achievements, "Achievements", [messages](const AchievementService& service, const auto& announce) {
    for (const AchievementRecord& achievement : service.RepeatAchievements()) {
      // A reset that is due now or already past gets no reminder.
      if (achievement.ResetTimeSec > ToUnixSeconds(UtcNow()))
        announce(messages.RepeatAvailableFunc, achievement.Name, achievement.ResetTimeSec);
    }
  });
}

void MobileNotificationsSystem::ObserveSystem(UnlockablesService& unlockables,
                                              UnlockablesNotificationMessages messages) {
  Observe(unlockables, "Unlockables", [messages](const UnlockablesService& service, const auto& announce) {
    for (const auto& [name, startSec, waitSec] : service.Unlockables()) {
      // A start below 1 counts as not begun. With a start of 1000 and a wait of 600, the claim is
      // announced for 1600 as long as the clock is below 1600, and no longer from then on.
      if (startSec >= 1 && startSec + waitSec > ToUnixSeconds(UtcNow()))
        announce(messages.ClaimAvailableFunc, name, startSec + waitSec);
    }
  });
}

}  // namespace Tamsel
