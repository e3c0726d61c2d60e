// A crayon in its sharpener, which each hit shortens by one cell.
#pragma once

#include "classic/items/BoardItem.h"
#include "classic/items/IHighlightableBoardItem.h"
#include "platform/engine/effects/Rig.h"

namespace Tamsel::Classic {

/// However many hits a pass has for it, it takes one.
class CrayonBoardItem : public BoardItem, public IHighlightableBoardItem {
 public:
  bool IsReadyForCollection(int /*hits*/) const override { return Data().HitsLeft <= 1; }
  Cells GetCellsToBeCleared(int hits) const override;
  void ToggleHighlight(const CellHighlightData& data) override;

 protected:
  void OnInitialize() override;
  Task<> PerformCollection(BoardItemCollectingData data) override;

 private:
  Task<> Shorten(BoardItemCollectingData data);
  Task<> Break(BoardItemCollectingData data);
  /// From the middle of the sharpener to the middle of the tip's cell.
  float ExtensionLength() const { return kDrawnCellSize * static_cast<float>(Data().HitsLeft); }

  Part<Rig> _rig{this};
  Part<Node> _shaft{this, "Shaft"};
};

}  // namespace Tamsel::Classic
