// Blinds over two by two cells, which roll up when their count has run out.
#pragma once

#include "classic/items/CoverBoardItem.h"

namespace Tamsel::Classic {

class CurtainBoardItem : public CoverBoardItem {
 protected:
  void OnCreate() override;
  void SetBoardItemSize(float /*cellSize*/) override { CoverFourCells(); }
  Task<> PerformCollection(BoardItemCollectingData data) override;

 private:
  Task<> PlayDestroyAnimation(BoardItemCollectingData data);

  Part<Node> _topHolder{this, "Rail"};
};

}  // namespace Tamsel::Classic
