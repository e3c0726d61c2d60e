// The text form of a cell or a piece: "Red,Red,Blue,Blue_Cage-2", "_Donut-1", a booster's id, or "".
#pragma once

#include <string>

#include "board/rules/state/BoardItemContainerState.h"

namespace Tamsel {

/// Throws `ArgumentError` for a text outside the format.
CellState ParseCellText(std::string_view text);

std::string ToCellText(const CellState& state);

/// The text of a piece of plain jelly.
std::string ToCellText(const JellyColors& colors);

}  // namespace Tamsel
