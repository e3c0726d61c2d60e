// What the pictures of the race have in common.
#pragma once

#include <string>

namespace Tamsel {

/// The length, in canvas units, in which the motions on the pond are measured.
inline constexpr float kPondUnit = 340;

inline std::string QuestAvatarSprite(int avatarId) {
  return "events/quest/avatars/" + std::to_string(avatarId);
}

}  // namespace Tamsel
