// The kinds of goal that a level can set.
#pragma once

#include <cstdint>

#include "board/level/EnumNames.h"

namespace Tamsel {

// Pairs each goal kind with its name in level data. ToString uses the enumerator's number as the
// index into the names, and ParseJellyTargetType searches the same list, so both lists must keep
// one order and length.
enum class JellyTargetTypes : uint8_t {
  Robot,
  Jelly,
  Button,
  Cage,
  Watermelon,
  Polaroid,
  Donut,
  DonutV2,
  Chocolate
};

inline constexpr std::array<std::string_view, 9> kJellyTargetTypeNames{
    "Robot", "Jelly", "Button", "Cage", "Watermelon", "Polaroid", "Donut", "DonutV2", "Chocolate"};

constexpr std::string_view ToString(JellyTargetTypes type) {
  return kJellyTargetTypeNames[static_cast<size_t>(type)];
}

inline std::optional<JellyTargetTypes> ParseJellyTargetType(std::string_view text) {
  return FindByNameOrNumber<JellyTargetTypes>(kJellyTargetTypeNames, text);
}

}  // namespace Tamsel
