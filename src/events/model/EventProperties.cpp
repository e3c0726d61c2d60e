#include "events/model/EventProperties.h"

namespace Tamsel {

bool IsPropertyTrue(const EventProperties& properties, const std::string& name) {
  const auto found = properties.find(name);
  return found != properties.end() && EqualsIgnoreCase(Trim(found->second), "true");
}

bool IsEventOpenAtLevel(const EventProperties& properties, int playerLevel) {
  const auto minLevel = NumberProperty<int>(properties, "min_level");
  return minLevel && playerLevel >= *minLevel && IsPropertyTrue(properties, "is_event_active");
}

}  // namespace Tamsel
