// A camera that never breaks: each hit takes a photo for the goal, until all cameras close their shutters.
#pragma once

#include "board/view/obstacles/AbstractSpecialJellyObstacle.h"
#include "platform/engine/effects/Rig.h"

namespace Tamsel {

class ObstaclePolaroid : public AbstractSpecialJellyObstacle {
 protected:
  void Initialize() override;
  Task<> Hit(ObstacleHit hit) override;
  void Sweep(const ObstacleHit& hit) override;

 private:
  enum class State { Active, ReadyToShutDown, ShutDown };

  Task<> TakePhoto(bool isLast);
  void ShutDown();

  Part<Rig> _polaroidAnimator{this, "Model"};
  State _obstacleState = State::Active;
};

}  // namespace Tamsel
