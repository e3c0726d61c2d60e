/*
 * Starts the shared break, releases the star with the same delay while it runs, and announces and
 * vanishes only after the break has ended.
 */
#include "classic/items/StarBoardItem.h"

namespace Tamsel::Classic {

Task<> StarBoardItem::PerformCollection(BoardItemCollectingData data) {
  const Task<> breaking = Break(data);
  data.BoardAnimations->AddStar({.StartPos = WorldPosition(),
                                 .IsSupernova = Data().Type == BoardItemType::Supernova,
                                 .Delay = data.Delay});
  co_await breaking;
  AnnounceCollected();
  Vanish();
}

}  // namespace Tamsel::Classic
