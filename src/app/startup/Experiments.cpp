/*
 * Compares each experiment's variant from live operations with the one kept in the preferences
 * under the experiment's name. Only a difference is reported and stored, so a player who goes from
 * A to B and back to A is reported three times.
 */
#include "app/startup/Experiments.h"

#include <algorithm>
#include <array>

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/notifications/MobileNotificationsSystem.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/storage/PreferencesStore.h"

namespace Tamsel {

namespace {

/// An experiment's name comes from outside and becomes a preference key, so it must be none of the game's
/// own.
bool IsGameKey(std::string_view key) {
  // Storing a variant under one of these keys would overwrite the game's own value, so a new
  // preference of the game belongs in this list too.
  static constexpr auto kKeys = std::to_array<std::string_view>(
      {Constants::STARTED_LEVEL, Constants::LEVEL_ATTEMPTS, MobileNotificationsSystem::NotificationStorageKey,
       "LevelsVersion", "ostrel.settings", "JELLY_QUEST_EVENT_STATUS", "LAST_ANIMATED_FAIL_TIME",
       "DEBUG_HOST"});
  return std::ranges::find(kKeys, key) != kKeys.end();
}

}  // namespace

Task<> SendABTestEnterEventIfAny() {
  const auto experiments = co_await GetSystem<LiveOpsService>().Client().GetAllExperimentsAsync();
  for (const auto& [name, variant] : experiments) {
    if (IsGameKey(name)) {
      EngineLog().Warn("Ignoring the experiment \"{0}\", which is named like one of the game's preferences.",
                       name);
    } else if (Preferences().GetString(name) != variant) {
      // Reported before it is stored: if the report throws, the variant still counts as new at the
      // next start.
      GetSystem<CustomAnalyticsSystem>().ABTestEnter(name, variant);
      Preferences().SetString(name, variant);
    }
  }
}

}  // namespace Tamsel
