// What the game's screens take for granted about each type of event, checked when the catalogue is loaded.
#pragma once

#include "platform/backend/server/events/EventDefinitions.h"

namespace Ostrel {

/// Throws `DataError` unless the properties say whether, and from which level, the event is open.
void CheckUnlock(const IdMap<std::string>& properties);

/// Throws `DataError` when the achievement does not suit its "event_type", or the `earlier` ones.
void CheckEventType(const AchievementDefinition& event, const std::vector<AchievementDefinition>& earlier,
                    const Catalogue& catalogue);

}  // namespace Ostrel
