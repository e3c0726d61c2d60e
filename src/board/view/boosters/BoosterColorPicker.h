// The colour picker: a block of rainbow jelly that merges with whatever it touches.
#pragma once

#include "board/view/boosters/BaseBoosterBoardItemBlock.h"
#include "board/view/jelly/AbstractJellyBlock.h"

namespace Tamsel {

class BoosterColorPicker : public BaseBoosterBoardItemBlock {
 public:
  Task<> CollectAnimation(BoosterFiring firing) override;

 protected:
  void OnSelected() override;

 private:
  Part<AbstractJellyBlock> _jelly{this, "Jelly"};
  Part<Node> _glitter{this, "Glitter"};
};

}  // namespace Tamsel
