// The bomb: its fuse sparkles until it swells and bursts.
#pragma once

#include "board/view/boosters/BaseBoosterBoardItemBlock.h"

namespace Tamsel {

class BoosterBomb : public BaseBoosterBoardItemBlock {
 public:
  Task<> CollectAnimation(BoosterFiring firing) override;

 protected:
  void OnSelected() override;

 private:
  Part<Node> _bombModel{this, "Model"};
};

}  // namespace Tamsel
