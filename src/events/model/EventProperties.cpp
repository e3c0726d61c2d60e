/*
 * Decides from text properties whether an event is open.
 */
#include "events/model/EventProperties.h"

namespace Tamsel {

bool IsPropertyTrue(const EventProperties& properties, const std::string& name) {
  return EqualsIgnoreCase(Trim(properties.ValueOr(name)), "true");
}

// A missing or unreadable "min_level" keeps the event closed at every level; with "5", level 5 is
// the first to open it.
bool IsEventOpenAtLevel(const EventProperties& properties, int playerLevel) {
  const auto minLevel = NumberProperty<int>(properties, "min_level");
  return minLevel && playerLevel >= *minLevel && IsPropertyTrue(properties, "is_event_active");
}

}  // namespace Tamsel
