// What one cell, or the piece in hand, holds: jelly, an obstacle, both, or one booster.
#pragma once

#include "board/rules/state/Booster.h"
#include "board/rules/state/RegularJellyBoardItemData.h"
#include "board/rules/state/SpecialJellyBoardItemData.h"

namespace Tamsel {

struct BoardItemContainerState {
  /// Only such cells match and shuffle.
  bool HasRegularJellyOnly() const { return Regular && !Special; }
  bool HasItems() const { return Regular || Special || Booster; }
  bool IsFixed() const { return Special && Special->IsFixed; }

  bool operator==(const BoardItemContainerState&) const = default;

  std::optional<RegularJellyBoardItemData> Regular;
  std::optional<SpecialJellyBoardItemData> Special;
  std::optional<Tamsel::Booster> Booster;
};

/// None for an empty cell.
using CellState = std::optional<BoardItemContainerState>;

}  // namespace Tamsel
