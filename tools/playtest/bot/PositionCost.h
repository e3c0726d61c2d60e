// The bot's sense of how far a board is from being won.
#pragma once

#include "board/level/JellyLevelTarget.h"
#include "board/rules/state/BoardState.h"

namespace Tamsel {

/// Lower is better, and it is never negative. One unit is worth one jelly of a goal.
float PositionCost(const BoardState& board, const JellyLevelTarget& goals);

}  // namespace Tamsel
