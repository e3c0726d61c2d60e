// Reads an enumeration from the table of its members' names.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/base/Strings.h"

namespace Tamsel {

/// The member that `text` names, letter case ignored. `names` is indexed by the members' numbers.
template <class Enum, size_t Count>
std::optional<Enum> FindByName(const std::array<std::string_view, Count>& names, std::string_view text) {
  for (size_t i = 0; i < Count; ++i) {
    if (EqualsIgnoreCase(names[i], text)) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

/// As `FindByName`, but the member's number is accepted too.
template <class Enum, size_t Count>
std::optional<Enum> FindByNameOrNumber(const std::array<std::string_view, Count>& names,
                                       std::string_view text) {
  if (const auto member = FindByName<Enum>(names, text)) return member;
  const auto number = ParseNumber<size_t>(text);
  if (number && *number < Count) return static_cast<Enum>(*number);
  return std::nullopt;
}

}  // namespace Tamsel
