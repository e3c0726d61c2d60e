// A pot of grass, which breaks with one hit; the move then spreads grass around it.
#pragma once

#include "classic/items/NudgingBoardItem.h"

namespace Tamsel::Classic {

class GrassVaseBoardItem : public NudgingBoardItem {
 protected:
  Task<> PerformCollection(BoardItemCollectingData data) override;
};

}  // namespace Tamsel::Classic
