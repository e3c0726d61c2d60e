// A star or a supernova: a block that releases a flying star when it is cleared.
#pragma once

#include "classic/items/RegularBoardItem.h"

namespace Tamsel::Classic {

class StarBoardItem : public RegularBoardItem {
 protected:
  Task<> PerformCollection(BoardItemCollectingData data) override;
};

}  // namespace Tamsel::Classic
