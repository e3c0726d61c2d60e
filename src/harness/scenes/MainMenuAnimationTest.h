// Reveals rewards and sends them to the home screen's widgets.
#pragma once

#include "events/ui/rewards/BCERewardAnimation.h"
#include "harness/scenes/EffectScene.h"

namespace Tamsel {

/// An award takes the place of the one that is on show.
class MainMenuAnimationTest : public EffectScene {
  using RewardData = BCERewardAnimation::RewardData;

  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnPointerPress() override { std::exchange(_tapCompletionSource, {}).Set(); }

  Task<> AwardSingle();
  Task<> AwardMultiple();
  void AwardBlocks();

  RewardData RandomReward() const;
  /// Cancels the award before.
  CancellationToken BeginAward();
  Task<> WaitForTapAfter(Task<> reveal, CancellationToken award);

  Part<BCERewardAnimation> _animationController{this};
  Part<Node> _targetButtons{this, "TargetButtons"};
  Part<AbstractHomeScreenUiElement> _blockTarget{this, "PlayButton"};
  const Sprite* _testIcon = nullptr;
  const Sprite* _blockIcon = nullptr;
  Signal<> _tapCompletionSource;
  CancellationSource _award;
};

}  // namespace Tamsel
