// A duck, which blocks its lines, falls when it can and flies to its goal from the bottom of the board.
#pragma once

#include "classic/items/BoardItem.h"
#include "classic/items/IEndOfMoveDependentBoardItem.h"
#include "platform/engine/effects/Rig.h"

namespace Tamsel::Classic {

class DuckBoardItem : public BoardItem, public IEndOfMoveDependentBoardItem {
 public:
  Task<bool> OnEndOfMove(EndOfMoveData data) override;

 protected:
  Task<> PerformCollection(BoardItemCollectingData data) override;

 private:
  /// Its eyes follow the finger.
  void OnUpdate() override;
  Tween FlyTo(Vec2 goal) const;

  Part<Rig> _rig{this, "Content"};
  Part<Rig> _swimRing{this, "SwimRing"};
  Part<Node> _duckTransform{this, "Duck"};
  Part<Node> _pupils{this, "Pupils"};
};

}  // namespace Tamsel::Classic
