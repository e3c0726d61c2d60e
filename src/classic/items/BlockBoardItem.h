// The plain block.
#pragma once

#include "classic/items/RegularBoardItem.h"

namespace Tamsel::Classic {

class BlockBoardItem : public RegularBoardItem {
 public:
  /// The id of the filler booster that the block stands for; empty for a plain one.
  const std::string& Booster() const { return Token().Booster; }

  /// For a block that appears on the board; `isHighlighted` when it lies in a line that is about to clear.
  Task<> PlayCreateAnimation(bool isHighlighted = false);

 protected:
  Task<> PerformCollection(BoardItemCollectingData data) override;

 private:
  Part<Image> _blockCreateAnim{this, "Flash"};
};

}  // namespace Tamsel::Classic
