// Reads the text properties with which the backend configures events and their stages.
#pragma once

#include <optional>
#include <string>

#include "platform/backend/records/IdMap.h"
#include "platform/base/Strings.h"

namespace Tamsel {

using EventProperties = IdMap<std::string>;

/// None when the property is missing, or is no such number.
template <class Number>
std::optional<Number> NumberProperty(const EventProperties& properties, const std::string& name) {
  return ParseNumber<Number>(properties.ValueOr(name));
}

/// Whether the property reads "true", in any letter case.
bool IsPropertyTrue(const EventProperties& properties, const std::string& name);

/// Whether "is_event_active" and "min_level" open the event to a player of that level.
bool IsEventOpenAtLevel(const EventProperties& properties, int playerLevel);

}  // namespace Tamsel
