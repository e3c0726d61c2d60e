// How hard a level is said to be; it picks the look of the level's screens.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Tamsel {

enum class LevelDifficulty { Normal, Hard, SuperHard };

inline constexpr std::array<std::string_view, 3> kLevelDifficultyNames{"Normal", "Hard", "SuperHard"};

constexpr std::string_view ToString(LevelDifficulty difficulty) {
  return kLevelDifficultyNames[static_cast<size_t>(difficulty)];
}

}  // namespace Tamsel
