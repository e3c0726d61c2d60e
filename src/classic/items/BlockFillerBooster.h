// The block of a filler booster's piece. It wears the booster's picture until it is placed.
#pragma once

#include "classic/items/BlockBoardItem.h"

namespace Tamsel::Classic {

class BlockFillerBooster : public BlockBoardItem {
 public:
  void OnBoardItemPlaced() override;

 protected:
  void OnInitialize() override;

 private:
  Part<Image> _boosterImg{this, "Booster"};
};

}  // namespace Tamsel::Classic
