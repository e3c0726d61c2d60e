// A cover over two cells that, once charged, bores through every cell ahead of it.
#pragma once

#include "classic/items/CoverBoardItem.h"

namespace Tamsel::Classic {

class DrillBoardItem : public CoverBoardItem {
 public:
  Vec2Int Direction() const { return Token().Direction; }

  /// Waits for the last block to arrive, and gets up to speed.
  Task<> WindUp();
  /// Runs along `cells`, which begin with its own, and is destroyed beyond the board's edge.
  Task<> Bore(Cells cells);

 protected:
  void OnInitialize() override;
  Task<> PerformCollection(BoardItemCollectingData data) override;

 private:
  bool HasTipReached(Vec2 worldPosition) const;

  Part<Node> _drillRect{this, "Drill"};
  Part<Node> _counter{this, "Counter"};
  Part<Node> _drillTip{this, "Tip"};
  Part<Node> _drillParticles{this, "Sparks"};
  Signal<> _emptied;
};

}  // namespace Tamsel::Classic
