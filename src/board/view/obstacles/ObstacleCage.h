// A steel cage, boarded up with planks that come off first.
#pragma once

#include "board/view/obstacles/AbstractSpecialJellyObstacle.h"

namespace Tamsel {

class ObstacleCage : public AbstractSpecialJellyObstacle {
 protected:
  void Initialize() override { ShowFastenings(); }
  Task<> Hit(ObstacleHit hit) override;
};

}  // namespace Tamsel
