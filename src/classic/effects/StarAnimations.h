// The flights of the stars that become new blocks.
#pragma once

#include "classic/effects/EffectPlayer.h"
#include "classic/effects/Flight.h"

namespace Tamsel::Classic {

/// Positions are world positions, and every callback is optional.
class StarAnimations : public EffectPlayer {
 public:
  /// A released star that waits to be sent.
  struct StarAnimationData {
    Vec2 StartPos{0};
    bool IsSupernova = false;
    float Delay = 0;
  };

  /// Where a star is to land.
  struct SplitedStarAnimationData {
    Vec2 TargetPos{0};
    Vec2Int Coords{0};
    bool IsSupernova = false;
  };

  using Targets = std::vector<SplitedStarAnimationData>;
  using StarHit = std::function<void(const SplitedStarAnimationData&)>;

  void AddStar(const StarAnimationData& star) { _starList.push_back(star); }

  /// Takes the queued stars, so sends that overlap each fly their own. One star flies straight to the first
  /// target; several meet at their centre and split from there over all targets.
  Task<> SendStars(Targets targets, std::function<void(Vec2 centre)> onCombined, StarHit onStarHit,
                   std::function<void()> onStarSpawn);

  /// One star after another, for each target. Once cancelled, none takes off or lands any more.
  Task<> SendGoalStars(Vec2 startPosition, Targets targets, StarHit onStarHit,
                       std::function<void()> onStarFly, CancellationToken token);
  Task<> SendGoalStar(Vec2 startPosition, float delay, SplitedStarAnimationData target, StarHit onStarHit,
                      std::function<void()> onStarFly, CancellationToken token);

 private:
  Task<> SendSingleStar(StarAnimationData star, Targets targets, StarHit onStarHit);
  Task<> CreateStarAnim(StarAnimationData star, Vec2 centre, float maxDelay,
                        std::function<void()> onStarSpawn);
  Task<> CreateComboStars(Vec2 centre, Targets targets, StarHit onStarHit);
  Task<> CallOnStarHit(SplitedStarAnimationData target, float delay, StarHit onStarHit);
  void Launch(Vec2 start, bool isSupernova, const FlightPlan& plan) const;

  std::vector<StarAnimationData> _starList;
};

}  // namespace Tamsel::Classic
