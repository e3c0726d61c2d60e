// The half of `MobileNotificationsSystem` that follows the energies.
#include "core/notifications/MobileNotificationsSystem.h"
#include "platform/backend/services/EnergyService.h"

namespace Tamsel {

namespace {
// Stored in each energy notice's `Data`; it is how the next pass tells its own notices from others
// in the same queue.
constexpr char kEnergiesTag[] = "Energies";
}

void MobileNotificationsSystem::ObserveSystem(EnergyService& energies,
                                              EnergiesNotificationMessages messages) {
  if (!IsInitialized()) {
    _logger.Warn("{}: System must be initialized before registering a system observer.", Name());
    return;
  }
  _energyObserver = energies.Subscribe([this, messages = std::move(messages)](const EnergyService& changed) {
    ScheduleEnergyNotices(changed, messages);
  });
}

void MobileNotificationsSystem::ScheduleEnergyNotices(const EnergyService& energies,
                                                      const EnergiesNotificationMessages& messages) {
  // Walks a copy, because `CancelNotification` erases from `_pending` and would invalidate the
  // iterators of a loop over it. The copied shared pointers also keep each request alive through
  // its own cancelling.
  for (const Pending& request : std::vector(_pending)) {
    const LocalNotification& notice = request->Notification;
    if (notice.Id && notice.Data == kEnergiesTag) CancelNotification(*notice.Id);
  }
  for (const auto& [id, energy] : energies.Energies()) {
    // Points to the message functions instead of copying them for each energy.
    for (const auto& [timeSec, message] :
         {std::pair(energy.NextRefillTimeSec, &messages.EnergyAccumulatedFunc),
          std::pair(energy.MaxRefillTimeSec, &messages.EnergyMaxFunc)}) {
      // Skips a moment that has come or passed, and a message that was not supplied. At time 1000,
      // a next refill at 1300 is scheduled, while a full refill at 1000 is not.
      if (energy.CurrentTimeSec >= timeSec || !*message) continue;
      const auto [title, body] = (*message)(id);
      ScheduleReminder({.Title = title, .Body = body, .Data = kEnergiesTag}, FromUnixSeconds(timeSec));
    }
  }
}

}  // namespace Tamsel
