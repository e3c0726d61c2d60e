// The colours of jelly.
#pragma once

#include <cstdint>

#include "board/level/EnumNames.h"

namespace Tamsel {

/// Eight colours that match, and the robot, which never does.
enum class JellyBlockTypes : uint8_t { Red, Green, Blue, Yellow, Pink, Orange, LightBlue, Purple, Robot };

inline constexpr std::array<std::string_view, 9> kJellyBlockTypeNames{
    "Red", "Green", "Blue", "Yellow", "Pink", "Orange", "LightBlue", "Purple", "Robot"};

constexpr std::string_view ToString(JellyBlockTypes type) {
  return kJellyBlockTypeNames[static_cast<size_t>(type)];
}

inline std::optional<JellyBlockTypes> ParseJellyBlockType(std::string_view text) {
  return FindByNameOrNumber<JellyBlockTypes>(kJellyBlockTypeNames, text);
}

}  // namespace Tamsel
