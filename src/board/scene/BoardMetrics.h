// Lengths in the board's own space, which is scaled as a whole to fit the screen.
#pragma once

#include "platform/base/Namespaces.h"

namespace Tamsel {

/// The side of what fills a cell. The board's animations measure in it.
inline constexpr float kBoardUnit = 150;
/// From the middle of a cell to that of the next.
inline constexpr float kCellPitch = kBoardUnit * 1.07f;

}  // namespace Tamsel
