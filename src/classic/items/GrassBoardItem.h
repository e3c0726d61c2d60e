// Grass, which lies under a cell's other items and goes with a block that is cleared on it.
#pragma once

#include "classic/items/BoardItem.h"

namespace Tamsel::Classic {

class GrassBoardItem : public BoardItem {
 public:
  /// Scatters the tufts from a world position to their places. Ends when they have set off.
  Task<> PlayCreateAnimation(Vec2 centerPos);
  /// Hides the tufts until the next create animation.
  void Reset();

 protected:
  Task<> PerformCollection(BoardItemCollectingData data) override;
};

}  // namespace Tamsel::Classic
