// Reads the text properties with which the backend configures events and their stages.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/Strings.h"

namespace Tamsel {

using EventProperties = std::map<std::string, std::string>;

/// None when the property is missing, or is no such number.
template <class Number>
std::optional<Number> NumberProperty(const EventProperties& properties, const std::string& name) {
  const auto found = properties.find(name);
  return found == properties.end() ? std::nullopt : ParseNumber<Number>(found->second);
}

/// Whether the property reads "true", in any letter case.
bool IsPropertyTrue(const EventProperties& properties, const std::string& name);

/// Whether "is_event_active" and "min_level" open the event to a player of that level.
bool IsEventOpenAtLevel(const EventProperties& properties, int playerLevel);

}  // namespace Tamsel
