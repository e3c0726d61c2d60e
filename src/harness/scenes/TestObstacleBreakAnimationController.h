// Fires the fireworks booster at three fixed targets.
#pragma once

#include "board/scene/JellyGameBoard.h"
#include "board/view/boosters/BaseBoosterBoardItemBlock.h"
#include "harness/scenes/EffectScene.h"

namespace Tamsel {

class TestObstacleBreakAnimationController : public EffectScene {
  void OnCreate() override;
  void Reload();
  /// Does nothing while the rockets are in the air.
  Task<> Fire();

  /// It has no cells, and only lends the rockets its space.
  Part<JellyGameBoard> _board{this};
  Handle<BaseBoosterBoardItemBlock> _firework;
};

}  // namespace Tamsel
