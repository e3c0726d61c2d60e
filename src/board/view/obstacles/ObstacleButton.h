// A button that is tied to its patch with ropes, which snap first.
#pragma once

#include "board/view/obstacles/AbstractSpecialJellyObstacle.h"

namespace Tamsel {

class ObstacleButton : public AbstractSpecialJellyObstacle {
 protected:
  void Initialize() override { ShowFastenings(); }
  Task<> Hit(ObstacleHit hit) override;
};

}  // namespace Tamsel
