// The goals and the moves counter of a jelly level. The goals open the level in the middle of the screen.
#pragma once

#include "board/view/GoalIcons.h"
#include "play/screen/goals/BaseLevelTargets.h"

namespace Tamsel {

class JellyLevelTargets : public BaseLevelTargets {
 public:
  /// Grows the goals at that world position and holds them there; `EnterScreen` flies them home.
  Task<> AnimateTargetsCenterScreen(Vec2 centerPoint);
  Task<> EnterScreen(bool animate) override;
  Task<> LeaveScreen(bool animate) override;

 private:
  Sequence FlyHome();
  void RestAtScale(float scale);

  Part<Node> _movesRect{this, "Moves"};
  Part<Node> _targetsRect{this, "Targets"};
};

}  // namespace Tamsel
