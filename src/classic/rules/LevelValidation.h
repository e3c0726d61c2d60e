// Refuses a classic level that could not be played.
#pragma once

#include "classic/rules/LevelData.h"

namespace Tamsel::Classic {

/// The cells are sized so that this many fit across the screen.
inline constexpr int kMaxBoardSide = 9;

/// Throws a `DataError` that names the field at fault.
void ValidateLevel(const LevelData& level, const GamePieceShapes& shapes);

}  // namespace Tamsel::Classic
