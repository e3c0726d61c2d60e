// Refuses a level that could not be played. Levels can come from the network, so none is trusted.
#pragma once

#include "platform/base/Namespaces.h"

namespace Tamsel {

struct LevelData;

inline constexpr int kMinBoardWidth = 6;
inline constexpr int kMaxBoardWidth = 9;
inline constexpr int kMaxBoardHeight = 32;
/// As many as an obstacle's badge can show: two digits.
inline constexpr int kMaxObstacleHits = 99;

/// Throws a `DataError` that names the field at fault.
void ValidateLevel(const LevelData& level);

}  // namespace Tamsel
