// The picture of each kind of goal.
#pragma once

#include <string>

#include "board/level/JellyTargetTypes.h"

namespace Tamsel {

/// The name of a square sprite.
inline std::string GoalIconSprite(JellyTargetTypes type) {
  if (type == JellyTargetTypes::Jelly) return "icons/jelly";
  return "board/goals/" + ToLower(ToString(type));
}

}  // namespace Tamsel
