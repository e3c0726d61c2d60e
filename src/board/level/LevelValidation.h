// Refuses a level that could not be played. Levels can come from the network, so none is trusted.
#pragma once

#include "platform/base/Namespaces.h"

namespace Tamsel {

struct LevelData;

inline constexpr int kMinBoardWidth = 6;
inline constexpr int kMaxBoardWidth = 9;
inline constexpr int kMaxBoardHeight = 32;
/// An obstacle's badge shows one digit, and its art has three layers.
inline constexpr int kMaxObstacleHits = 9;

/// Throws a `DataError` that names the field at fault.
void ValidateLevel(const LevelData& level);

}  // namespace Tamsel
