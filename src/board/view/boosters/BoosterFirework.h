// The fireworks: a bundle of rockets that arc over the board onto their targets.
#pragma once

#include "board/view/boosters/BaseBoosterBoardItemBlock.h"

namespace Tamsel {

class BoosterFirework : public BaseBoosterBoardItemBlock {
 public:
  Task<> CollectAnimation(BoosterFiring firing) override;

 private:
  Tween Launch(Node& rocket, Vec2Int target);
  void Explode(Node& rocket);

  Part<Node> _fireworks{this, "Rockets"};
  Part<Node> _ribbon{this, "Ribbon"};
};

}  // namespace Tamsel
